// The round engine: the rules as the battle's states call them, grouped by the phase of the round. It keeps no state
// of its own; everything lives in the models.
#pragma once

#include <optional>

#include "engine/core/Task.h"
#include "rules/definition/GameEnv.h"
#include "rules/definition/PlayRecords.h"

namespace Main {

/// The questions that every phase asks, and the round's bookkeeping.
class IRoundMain {
public:
    virtual ~IRoundMain() = default;

    /// `None` between rounds.
    virtual EUnit CurrentUnit() const = 0;
    virtual EUnit NextUnit(EUnit cur) const = 0;
    /// The card to follow.
    virtual Card CurrentLeader() const = 0;
    virtual GameEnv CurrentEnv() const = 0;

    virtual void SetState(ERoundState state) = 0;
    virtual ERoundState GetState() const = 0;

    /// The direction in which the turn passes. The environment's runs ahead of it until `UpdatePlayOrder`.
    virtual EPlayOrder PlayOrder() const = 0;
    virtual void UpdatePlayOrder() = 0;

    /// Marks the battle as one to resume.
    virtual void SetRecord() = 0;
    virtual void ClearRecord() = 0;
    virtual EInitBattleType InitType() const = 0;
    virtual void SetInitType(EInitBattleType initType) = 0;

    /// The seats from the lowest total to the highest; equal totals keep their seat order.
    virtual std::array<EUnit, UnitExt::Count> FinalRank() const = 0;
    virtual void RoundOverStatistic() = 0;
    /// For when the last round has been settled.
    virtual void GameOverStatistic() = 0;

    /// Restarts the round timer, and saves.
    virtual void ClearRoundTime() = 0;
    /// Brings the round timer up to date.
    virtual void ArchiveRoundTime() = 0;

    /// Counts a missed ONE call.
    virtual void NoCallOneCount() = 0;
    /// Whether a legal play can bring the human down to one card. False outside the human's turn.
    virtual bool CanRestOneCheck() const = 0;
    virtual ENoCallPenalty NoCallPenalty() const = 0;
    virtual bool NeedCallOne() const = 0;

    /// The deck under the current rules.
    virtual CardList AllRoundCards() const = 0;
};

class IRoundPrepare {
public:
    virtual ~IRoundPrepare() = default;

    /// Sets the round's first direction.
    virtual void NewGamePrepare() = 0;
    /// Passes the deal on clockwise, and makes the dealer the current player.
    virtual void SelectDealer() = 0;
    /// Makes the turned-up card the top discard and the card to follow, without its effect.
    virtual void SetOrigin(const Card& card) = 0;
};

class IRoundStep {
public:
    virtual ~IRoundStep() = default;

    /// Passes the turn to the next seat.
    virtual void Step() = 0;
};

/// What may be played on the current leader.
class IRoundDispatcher {
public:
    virtual ~IRoundDispatcher() = default;

    /// A skip or a forced draw is pending.
    virtual bool IsForcePass() const = 0;
    virtual bool HasValidCard(EUnit unit) const = 0;
    virtual CardList GetValidCards(EUnit unit) const = 0;
    /// The cards that may join the human's staged play, or every legal card when nothing is staged. A staged
    /// discard-all card gives itself. No list outside the human's turn.
    virtual std::optional<CardList> GetPlayerValidCardsWithWaiting() const = 0;
    /// The other cards of the seat's hand that go with `main`.
    virtual CardList GetFollowable(EUnit unit, const Card& main) const = 0;
};

class IRoundDraw {
public:
    virtual ~IRoundDraw() = default;

    /// Takes cards out of the draw pile, which is reshuffled when it runs empty; fewer than `num` when no more are to
    /// be had. They are in no pile until `ApplyDrawCard`.
    virtual DrawCardInfo DrawCardsInfo(int num, EUnit drawUnit) = 0;
    /// Puts a drawn card into a computer seat's hand, or into the human's waiting row.
    virtual void ApplyDrawCard(const Card& card, EUnit unit) = 0;
};

class IRoundPlay {
public:
    virtual ~IRoundPlay() = default;

    /// Moves the play from the hand to the discard pile, and gives the card that lay on top before. The caller applies
    /// the effects afterwards.
    virtual Card PlayCards(const CardPlayInfo& playInfo, EUnit unit) = 0;
};

class IRoundPass {
public:
    virtual ~IRoundPass() = default;
};

class IRoundSettle {
public:
    virtual ~IRoundSettle() = default;

    /// Adds the points left in each hand to the totals, and advances the round counter.
    virtual RoundOverInfo RoundOver() = 0;
    /// Fades the cards out, lays the whole deck out as the draw pile, and gathers the views on it.
    virtual Task<> RoundOverHideAllCards() = 0;
    /// Resets the round, the environment and the opponents' knowledge.
    virtual void RoundOverClear() = 0;
    /// Resets the round, the totals and the battle.
    virtual void BattleOverClear() = 0;
};

class IRoundSystem {
public:
    virtual ~IRoundSystem() = default;

    virtual IRoundMain& Main() = 0;
    virtual IRoundPrepare& Prepare() = 0;
    virtual IRoundStep& Going_Step() = 0;
    virtual IRoundDispatcher& Going_Dispatcher() = 0;
    virtual IRoundDraw& Going_Draw() = 0;
    virtual IRoundPlay& Going_Play() = 0;
    virtual IRoundSettle& Settle() = 0;
};

}  // namespace Main

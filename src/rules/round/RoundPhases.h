// The round engine's parts, one for each phase of a round.
#pragma once

#include "rules/round/BaseRoundSystem.h"

namespace Main {

class RoundPrepareImpl final : public BaseRoundFunctionImpl, public IRoundPrepare {
public:
    using BaseRoundFunctionImpl::BaseRoundFunctionImpl;

    void NewGamePrepare() override;
    void SelectDealer() override;
    void SetOrigin(const Card& card) override;
};

class RoundStepImpl final : public BaseRoundFunctionImpl, public IRoundStep {
public:
    using BaseRoundFunctionImpl::BaseRoundFunctionImpl;

    void Step() override;
};

class RoundDispatcherImpl final : public BaseRoundFunctionImpl, public IRoundDispatcher {
public:
    using BaseRoundFunctionImpl::BaseRoundFunctionImpl;

    bool IsForcePass() const override;
    bool HasValidCard(EUnit unit) const override;
    CardList GetValidCards(EUnit unit) const override;
    std::optional<CardList> GetPlayerValidCardsWithWaiting() const override;
    CardList GetFollowable(EUnit unit, const Card& main) const override;
};

class RoundDrawImpl final : public BaseRoundFunctionImpl, public IRoundDraw {
public:
    using BaseRoundFunctionImpl::BaseRoundFunctionImpl;

    DrawCardInfo DrawCardsInfo(int num, EUnit drawUnit) override;
    void ApplyDrawCard(const Card& card, EUnit unit) override;

private:
    /// Pops `num` cards, or as many as there are, into one part of a draw.
    void DrawToInfo(int num, CardList& part);
    void Reshuffle(CardList cards);
};

class RoundPlayImpl final : public BaseRoundFunctionImpl, public IRoundPlay {
public:
    using BaseRoundFunctionImpl::BaseRoundFunctionImpl;

    Card PlayCards(const CardPlayInfo& playInfo, EUnit unit) override;
};

/// A skip moves no card, so this phase has nothing to do.
class RoundPassImpl final : public BaseRoundFunctionImpl, public IRoundPass {
public:
    using BaseRoundFunctionImpl::BaseRoundFunctionImpl;
};

class RoundSettleImpl final : public BaseRoundFunctionImpl, public IRoundSettle {
public:
    using BaseRoundFunctionImpl::BaseRoundFunctionImpl;

    RoundOverInfo RoundOver() override;
    Task<> RoundOverHideAllCards() override;
    void RoundOverClear() override;
    void BattleOverClear() override;
};

}  // namespace Main

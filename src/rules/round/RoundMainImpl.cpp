/*
 * Answers the round engine's questions from the shared models and keeps the battle's counters and
 * clock. Most reads go straight to a model through `system`, so no state is held here and a change
 * made by another phase shows at once. The final ranking and the statistics read the running
 * totals, so they have to run before the settle phase zeroes those. The check for calling ONE
 * joins the dispatcher's playable cards with the piles to tell how many cards a play could leave.
 */
#include "rules/round/RoundMainImpl.h"

#include "SimpleFramework/util/SortUtils.h"
#include "common/IPersistenceUtility.h"
#include "engine/core/Time.h"
#include "progress/model/IStatisticInfo.h"
#include "rules/definition/Deck.h"
#include "rules/pile/IPileSystem.h"
#include "rules/round/IBattleInfo.h"
#include "rules/round/IBattleRuleInfo.h"
#include "rules/round/IGameEnvInfo.h"
#include "rules/round/IRoundInfo.h"
#include "rules/round/PassLimit.h"

namespace Main {
namespace {

/// The first and the second place both count as a win.
constexpr int WinningPlaces = 2;

void Add(Observable<int>& counter, int amount = 1) {
    counter.Set(counter.Get() + amount);
}

void Raise(Observable<int>& record, int value) {
    record.Set(std::max(record.Get(), value));
}

// The unscaled clock is also the one `NewRoundClear` sets the time mark from. The two must stay
// the same, or the elapsed time would mix two clocks.
float RealTime() {
    return static_cast<float>(Time::Elapsed(EClock::Unscaled));
}

}  // namespace

EUnit RoundMainImpl::CurrentUnit() const {
    return system.roundInfo->CurrentPlayer().Get();
}

EUnit RoundMainImpl::NextUnit(EUnit cur) const {
    return UnitExt::Next(cur, PlayOrder());
}

Card RoundMainImpl::CurrentLeader() const {
    return CurrentEnv().GetLeader();
}

// Returned by value, so a change to the result does not reach the model.
GameEnv RoundMainImpl::CurrentEnv() const {
    return system.gameEnvInfo->CurrentEnv().Get();
}

void RoundMainImpl::SetState(ERoundState state) {
    system.roundInfo->CurrentState().Set(state);
}

ERoundState RoundMainImpl::GetState() const {
    return system.roundInfo->CurrentState().Get();
}

EPlayOrder RoundMainImpl::PlayOrder() const {
    return system.roundInfo->CurrentOrder().Get();
}

// Until this runs, `NextUnit` still steps in the old direction, even if the environment already
// holds a new one.
void RoundMainImpl::UpdatePlayOrder() {
    system.roundInfo->CurrentOrder().Set(CurrentEnv().clockwise);
}

EInitBattleType RoundMainImpl::InitType() const {
    return system.battleInfo->InitBattleType().Get();
}

void RoundMainImpl::SetInitType(EInitBattleType initType) {
    system.battleInfo->InitBattleType().Set(initType);
}

// Sorts the seat indexes by their totals and turns each index into its seat, so that position 0
// holds the first place.
std::array<EUnit, UnitExt::Count> RoundMainImpl::FinalRank() const {
    std::array<EUnit, UnitExt::Count> rank{};
    std::ranges::transform(SortUtils::SortIndexByValue(system.roundInfo->PreScore()->Items()), rank.begin(),
                           [](int seat) { return UnitExt::All[seat]; });
    return rank;
}

void RoundMainImpl::RoundOverStatistic() {
    Add(system.statisticInfo->TotalRound());
}

// Needs the final totals and the advanced round counter, so it belongs after `RoundOver` and
// before `BattleOverClear`, which resets both.
void RoundMainImpl::GameOverStatistic() {
    IStatisticInfo& statistic = *system.statisticInfo;
    const std::vector<int>& totals = system.roundInfo->PreScore()->Items();
    const int human = UnitExt::Index(UnitExt::Human);

    Add(statistic.TotalGame());
    if (SortUtils::SortRankByValue(totals)[human] < WinningPlaces) {
        Add(statistic.WinGame());
        Add(statistic.CurrentWinningStreak());
        statistic.CurrentLosingStreak().Set(0);
        // Comes after the streak has grown, so that this win counts towards the record.
        Raise(statistic.LongestWinningStreak(), statistic.CurrentWinningStreak().Get());
    } else {
        Add(statistic.CurrentLosingStreak());
        statistic.CurrentWinningStreak().Set(0);
    }

    Add(statistic.TotalScore(), totals[human]);
    const int minimum = statistic.MinimumScore().Get();
    // A negative minimum means that no game has been counted yet, so the first total replaces it
    // whatever its size. From -1, totals of 40, 60 and 25 leave 40, 40 and 25.
    if (minimum < 0 || totals[human] < minimum) statistic.MinimumScore().Set(totals[human]);

    // Settling the last round has moved the counter on to one that is never played.
    Raise(statistic.MaxRounds(), system.battleInfo->CurrentRound().Get() - 1);
}

void RoundMainImpl::ClearRoundTime() {
    system.roundInfo->RoundTimes().Set(0);
    // The mark moves together with the zeroed time. Otherwise the next archive would add the
    // stretch from before the reset.
    system.roundInfo->LastArchivedRoundTimeTicks() = RealTime();
    system.persistenceUtility->Save();
}

void RoundMainImpl::ArchiveRoundTime() {
    const float now = RealTime();
    // Moving the mark to now as it is read keeps a stretch from being counted twice. With the mark
    // at 100, a call at 130 adds 30 and one at 145 adds 15.
    const float elapsed = now - std::exchange(system.roundInfo->LastArchivedRoundTimeTicks(), now);
    system.roundInfo->RoundTimes().Set(system.roundInfo->RoundTimes().Get() + elapsed);
}

void RoundMainImpl::NoCallOneCount() {
    Add(system.roundInfo->NoCallOneCount());
}

bool RoundMainImpl::CanRestOneCheck() const {
    const auto candidates = system.Going_Dispatcher().GetPlayerValidCardsWithWaiting();
    if (!candidates) return false;
    if (std::ranges::any_of(*candidates, [this](const Card& main) { return LeavesOneCard(main); })) return true;
    // With cards already laid out to play, a single card left in the hand is enough, even if no
    // further card can follow.
    return !system.pileSystem->GetWaitingCards().empty() && system.pileSystem->GetPlayerCardNum(UnitExt::Human) == 1;
}

bool RoundMainImpl::LeavesOneCard(const Card& main) const {
    const CardList hand = system.pileSystem->GetPlayerCards(UnitExt::Human);
    // A discard takes every matching card with it, so the number left is fixed and must be exactly
    // one. Of four cards, three that go leave one and pass; if all four go, none is left and the
    // check fails.
    if (CardValueExt::IsDiscard(main.Value)) {
        const auto stays = [&](const Card& card) { return !card.IsDiscardedWith(main); };
        return std::ranges::count_if(system.pileSystem->GetWaitingCards(), stays) +
                   std::ranges::count_if(hand, stays) ==
               1;
    }
    // This is the longest play that `main` can open: itself and all that may follow it. Leaving
    // fewer than one still passes, since a shorter play would stop at one: four cards with three
    // followers give 4 - 4 = 0. A hand of one is ruled out, because playing it leaves nothing to
    // call for.
    int played = 1 + static_cast<int>(system.GetFollowable(UnitExt::Human, main).size());
    if (main.Value == ECardValue::_Pass) played = std::min(played, MaxPassCards);
    return hand.size() != 1 && std::ssize(hand) - played < 2;
}

ENoCallPenalty RoundMainImpl::NoCallPenalty() const {
    return system.ruleInfo->NoCallPenalty().Get();
}

bool RoundMainImpl::NeedCallOne() const {
    return system.ruleInfo->NeedCallOne().Get();
}

// Built anew from the rules on each call, so a changed rule shows in the next deck.
CardList RoundMainImpl::AllRoundCards() const {
    return BuildDeck({.sameDiscard = system.ruleInfo->AllowSameDiscardAll().Get(),
                      .doubleDiscard = system.ruleInfo->AllowDoubleDiscardAll().Get(),
                      .punch = system.ruleInfo->AllowPunch().Get()});
}

}  // namespace Main

#include "rules/round/RoundModels.h"

#include "engine/core/Time.h"

namespace Main {
namespace {

constexpr int FirstRound = 1;

/// Reports carry the round time as an int.
bool IsSoundRoundTime(float seconds) {
    constexpr float limit = 1e9F;
    return seconds >= 0 && seconds <= limit;
}

}  // namespace

void RoundInfoImpl::OnInit() {
    BaseModel::OnInit();
    Persist(dealer, "Dealer", EUnit::None);
    Persist(currentPlayer, "CurrentPlayer", EUnit::None);
    Persist(currentOrder, "CurrentOrder", EPlayOrder::Clockwise);
    // A state that is none of ours, by number or by name, is the battle's all the same: it goes on from it with a new
    // round, as from Prepare or Shuffle.
    PersistAnyValue(currentState, "CurrentState", ERoundState::Shuffle);
    Persist(preScore, "PreScore", [](const auto& totals) { return std::ranges::all_of(totals, IsSoundCount); });
    Persist(roundTimes, "RoundTimes", 0, IsSoundRoundTime);
    Persist(noCallOneCount, "NoCallOneCount", 0, IsSoundCount);
    Persist(manipulateDrawCount, "ManipulateDrawCount", 0, IsSoundCount);
}

void RoundInfoImpl::NewRoundClear() {
    currentState.Set(ERoundState::Prepare);
    currentOrder.Set(EPlayOrder::Clockwise);
    currentPlayer.Set(EUnit::None);
    roundTimes.Set(0);
    lastArchivedRoundTimeTicks = static_cast<float>(Time::Elapsed(EClock::Unscaled));
    noCallOneCount.Set(0);
    manipulateDrawCount.Set(0);
}

void RoundInfoImpl::NewBattleClear() {
    preScore->ForeachRW([](std::span<int> totals, int seat) { totals[seat] = 0; });
}

void BattleInfoImpl::OnInit() {
    BaseModel::OnInit();
    Persist(currentRound, "CurrentRound", FirstRound,
            [](int round) { return round >= FirstRound && IsSoundCount(round); });
    Persist(initBattleType, "InitBattleType", EInitBattleType::New);
    isRestored = initBattleType.Get() == EInitBattleType::Record;
    initBattleType.Register(*this, [this](EInitBattleType) { isRestored = false; });
}

void BattleInfoImpl::Clear() {
    currentRound.Set(FirstRound);
    initBattleType.Set(EInitBattleType::New);
}

void GameEnvInfoImpl::OnInit() {
    BaseModel::OnInit();
    Persist(currentEnv, "CurrentEnv", GameEnv{}, &GameEnv::IsSound);
}

}  // namespace Main

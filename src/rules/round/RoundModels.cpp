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

/// Read before the round's model reads it. The battle's flag is set as the first round is shuffled and cleared as the
/// battle ends; at the end, taking it for cleared costs no more than the podium, which is not shown again.
bool StoresARoundUnderWay(const IPersistenceUtility& store) {
    const std::string key = TypeName(typeid(RoundInfoImpl)) + ".CurrentState";
    const auto state = ParseEnum<ERoundState>(store.GetString(key, ""));
    return state && *state >= ERoundState::Shuffle && *state <= ERoundState::RoundOver;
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
    // The reports and the help lose no more than a count.
    for (const auto* count : {"RoundTimes", "NoCallOneCount", "ManipulateDrawCount"}) Spare(count);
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
    // It numbers the rounds for the popups and the reports, and can only leave the most rounds of a battle short.
    Spare("CurrentRound");
    // A flag that is lost goes by the round that was saved beside it.
    const bool underWay = StoresARoundUnderWay(*persistenceUtility);
    Persist(initBattleType, "InitBattleType", underWay ? EInitBattleType::Record : EInitBattleType::New);
    Spare("InitBattleType");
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

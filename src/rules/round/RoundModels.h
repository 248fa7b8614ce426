// The stored models of the round, its battle and its environment.
#pragma once

#include "rules/definition/SavedBattleModel.h"
#include "rules/round/IBattleInfo.h"
#include "rules/round/IGameEnvInfo.h"
#include "rules/round/IRoundInfo.h"

namespace Main {

// Holds what must outlast a single call: whose turn it is, the totals, the battle's round number
// and the environment to follow. The accessors hand out references to the fields, so the phases
// write to the models directly and later phases read the same values. `OnInit` ties the stored
// fields to their keys and defaults, and the clear methods return them to a fresh round or battle.
class RoundInfoImpl final : public SavedBattleModel<IRoundInfo> {
public:
    Observable<EUnit>& Dealer() override { return dealer; }
    Observable<EUnit>& CurrentPlayer() override { return currentPlayer; }
    Observable<EPlayOrder>& CurrentOrder() override { return currentOrder; }
    Observable<ERoundState>& CurrentState() override { return currentState; }
    Observable<float>& RoundTimes() override { return roundTimes; }
    float& LastArchivedRoundTimeTicks() override { return lastArchivedRoundTimeTicks; }
    Observable<int>& NoCallOneCount() override { return noCallOneCount; }
    ArrayProperty<int>& PreScore() override { return preScore; }
    Observable<int>& ManipulateDrawCount() override { return manipulateDrawCount; }

    // Keeps the dealer and the totals, which carry over from one round to the next.
    void NewRoundClear() override;
    void NewBattleClear() override;

private:
    void OnInit() override;

    Observable<EUnit> dealer;
    Observable<EUnit> currentPlayer;
    Observable<EPlayOrder> currentOrder;
    Observable<ERoundState> currentState;
    // One total for each seat, indexed in the order of `UnitExt::All`. It needs its full size from
    // the start, because settling writes by seat.
    ArrayProperty<int> preScore{std::vector<int>(UnitExt::Count)};
    Observable<float> roundTimes;
    Observable<int> noCallOneCount;
    Observable<int> manipulateDrawCount;
    // Not persisted: it is a mark on the running clock, from which `ArchiveRoundTime` measures the
    // next stretch.
    float lastArchivedRoundTimeTicks = 0;
};

// Counts the battle's rounds from 1 and remembers whether there is a battle to go on with.
class BattleInfoImpl final : public SavedBattleModel<IBattleInfo> {
public:
    Observable<int>& CurrentRound() override { return currentRound; }
    Observable<EInitBattleType>& InitBattleType() override { return initBattleType; }
    bool IsRestored() const override { return isRestored; }
    void Clear() override;

private:
    void OnInit() override;

    Observable<int> currentRound;
    Observable<EInitBattleType> initBattleType;
    // Set once on loading, when the flag reads Record, and dropped when the flag is next set. It
    // therefore tells a battle from the store from one begun since.
    bool isRestored = false;
};

class GameEnvInfoImpl final : public SavedBattleModel<IGameEnvInfo> {
public:
    Observable<GameEnv>& CurrentEnv() override { return currentEnv; }
    // Goes back to the same default environment that is used when nothing is stored.
    void Clear() override { currentEnv.Set({}); }

private:
    void OnInit() override;

    Observable<GameEnv> currentEnv;
};

/// A round's result goes straight to the popups as a `RoundOverInfo`, which leaves this model nothing to hold.
class IRoundResultInfo {
public:
    virtual ~IRoundResultInfo() = default;
};

class RoundResultInfoImpl final : public BaseModel, public IRoundResultInfo {};

}  // namespace Main

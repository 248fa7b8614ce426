// The stored model behind `IBattleRuleInfo`.
#pragma once

#include "common/BaseModel.h"
#include "rules/round/IBattleRuleInfo.h"

namespace Main {

// Stores the rules that a battle is played by and hands them out as observables, which the round
// engine reads each time it needs one. A change therefore takes effect at the next read, with no
// copy to refresh.
class RuleInfoImpl final : public BaseModel, public IBattleRuleInfo {
public:
    // Not part of `IBattleRuleInfo`, so it is reached only through this class.
    Observable<EBattleMode>& GameMode() { return gameMode; }
    Observable<EPlayOrder>& InitialPlayOrder() override { return initialPlayOrder; }
    Observable<EWinTarget>& WinValue() override { return winValue; }
    Observable<bool>& AllowPlusAccumulate() override { return allowPlusAccumulate; }
    Observable<bool>& AllowSameValue() override { return allowSameValue; }
    Observable<bool>& NeedCallOne() override { return needCallOne; }
    Observable<bool>& AllowSameDiscardAll() override { return allowSameDiscardAll; }
    Observable<bool>& AllowDoubleDiscardAll() override { return allowDoubleDiscardAll; }
    Observable<bool>& AllowPunch() override { return allowPunch; }
    Observable<ENoCallPenalty>& NoCallPenalty() override { return noCallPenalty; }

private:
    // Loads after the battle and round models, whose saved totals it needs when the stored target
    // is damaged: the target then becomes the lowest one above the highest total.
    void OnInit() override;

    Observable<EBattleMode> gameMode;
    Observable<EPlayOrder> initialPlayOrder;
    Observable<EWinTarget> winValue;
    Observable<bool> allowPlusAccumulate;
    Observable<bool> allowSameValue;
    Observable<bool> needCallOne;
    Observable<bool> allowSameDiscardAll;
    Observable<bool> allowDoubleDiscardAll;
    Observable<bool> allowPunch;
    Observable<ENoCallPenalty> noCallPenalty;
};

}  // namespace Main

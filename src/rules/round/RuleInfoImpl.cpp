#include "rules/round/RuleInfoImpl.h"

namespace Main {

void RuleInfoImpl::OnInit() {
    BaseModel::OnInit();
    Persist(gameMode, "GameMode", EBattleMode::Competition);
    Persist(initialPlayOrder, "InitialPlayOrder", EPlayOrder::Clockwise);
    Persist(winValue, "WinValue", EWinTarget::_200);
    Persist(allowPlusAccumulate, "AllowPlusAccumulate", true);
    Persist(allowSameValue, "AllowSameValue", true);
    Persist(needCallOne, "NeedCallOne", false);
    Persist(allowSameDiscardAll, "AllowSameDiscardAll", false);
    Persist(allowDoubleDiscardAll, "AllowDoubleDiscardAll", false);
    Persist(allowPunch, "AllowPunch", false);
    Persist(noCallPenalty, "NoCallPenalty", ENoCallPenalty::_1);
}

}  // namespace Main

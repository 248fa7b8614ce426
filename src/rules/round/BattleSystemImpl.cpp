/*
 * Ties the battle machine to this system and turns the live win setting into a score.
 */
#include "rules/round/BattleSystemImpl.h"

#include "rules/round/IBattleRuleInfo.h"

namespace Main {

void BattleSystemImpl::OnInit() {
    ruleInfo = GetModel<IBattleRuleInfo>();
    BattleMachine::Instance().SetSystem(*this);
}

int BattleSystemImpl::TargetScore() const {
    return WinTargetExt::ToValue(ruleInfo->WinValue().Get());
}

}  // namespace Main

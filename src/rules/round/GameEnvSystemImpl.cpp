/*
 * Changes the game environment by read, edit and write: `Change` copies the record, a lambda edits
 * the copy, and one `Set` stores it, so a change of several fields arrives as a whole. Draws and
 * skips share `passNum`, which makes the order of calls matter.
 */
#include "rules/round/GameEnvSystemImpl.h"

#include <algorithm>

#include "rules/round/IGameEnvInfo.h"

namespace Main {

void GameEnvSystemImpl::OnInit() {
    gameEnvInfo = GetModel<IGameEnvInfo>();
}

// Do not call another changing method from inside `change`: the outer copy is written last and
// would undo it.
void GameEnvSystemImpl::Change(const std::function<void(GameEnv&)>& change) {
    GameEnv env = gameEnvInfo->CurrentEnv().Get();
    change(env);
    gameEnvInfo->CurrentEnv().Set(env);
}

void GameEnvSystemImpl::UpdateCard(const Card& card) {
    Change([&](GameEnv& env) { env.SetLeader(card); });
}

void GameEnvSystemImpl::AddForceDraw(int num, ECardValue plusLevel) {
    Change([&](GameEnv& env) {
        env.drawNum += num;
        // Assigned, not added: two draws of 2 give `drawNum` 4 but one skip. Skips added earlier
        // by `AddForcePass` are overwritten.
        env.passNum = env.drawNum > 0 ? 1 : 0;
        env.plusLevel = plusLevel;
    });
}

void GameEnvSystemImpl::AddForcePass(int num) {
    Change([&](GameEnv& env) { env.passNum += num; });
}

void GameEnvSystemImpl::ReversePlayOrder(int num) {
    Change([&](GameEnv& env) {
        env.clockwise = PlayerOrderExt::Reverse(env.clockwise, num);
        // Raised even when `num` is 2 and the direction ends where it began.
        if (num != 0) env.clockwiseChange = true;
    });
}

void GameEnvSystemImpl::NeedCustomSuit(bool customSuit) {
    Change([&](GameEnv& env) { env.customSuit = customSuit; });
}

void GameEnvSystemImpl::SetSuit(ESuit suit) {
    Change([&](GameEnv& env) { env.curSuit = suit; });
}

void GameEnvSystemImpl::ReduceForcePass() {
    Change([](GameEnv& env) {
        env.plusLevel = ECardValue::_None;
        // Stops at 0, so a call with nothing pending does no harm.
        env.passNum = std::max(env.passNum - 1, 0);
        env.drawNum = 0;
    });
}

void GameEnvSystemImpl::SetCallOne() {
    Change([](GameEnv& env) { env.isOneCalled = true; });
}

void GameEnvSystemImpl::ClearCallOne() {
    Change([](GameEnv& env) { env.isOneCalled = false; });
}

void GameEnvSystemImpl::SetClockwiseChange(bool isClockwiseChange) {
    Change([&](GameEnv& env) { env.clockwiseChange = isClockwiseChange; });
}

void GameEnvSystemImpl::SetPunchEffect(bool punchEffect) {
    Change([&](GameEnv& env) { env.effectPunch = punchEffect; });
}

}  // namespace Main

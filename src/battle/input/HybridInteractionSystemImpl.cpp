/*
 * Passes pointer input on to the shared InteractMachine and fills the Press that its states read.
 */
#include "battle/input/HybridInteractionSystemImpl.h"

#include "battle/input/Gestures.h"
#include "engine/scene/Input.h"
#include "rules/round/IRoundInfo.h"

namespace Main {

using Gestures::InteractMachine;

void HybridInteractionSystemImpl::MouseDown() {
    if (RoundStateExt::IsPrepareState(GetModel<IRoundInfo>()->CurrentState().Get())) return;
    auto& machine = InteractMachine::Instance();
    machine.Main().startScreenPos = Input::Current().PointerPosition();
    machine.Begin();
}

void HybridInteractionSystemImpl::MouseMoving() {
    InteractMachine::Instance().Update();
}

void HybridInteractionSystemImpl::MouseUp() {
    // The gesture has to end first, because the last state's OnExit still reads the press. The
    // reset then gives the next press an empty start, which StartState needs before it can fill
    // one in.
    Interrupt();
    InteractMachine::Instance().Main() = {};
}

void HybridInteractionSystemImpl::SetInteracting(const RaycastResult& result) {
    auto& machine = InteractMachine::Instance();
    if (machine.Current()) machine.Main().interacting = result;
}

void HybridInteractionSystemImpl::ClearInteracting() {
    InteractMachine::Instance().Main().interacting = RaycastResult::None;
}

void HybridInteractionSystemImpl::Interrupt() {
    InteractMachine::Instance().ExitState().Forget();
}

}  // namespace Main

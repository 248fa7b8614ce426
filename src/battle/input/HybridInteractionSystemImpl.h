// Tells gestures apart with a small state machine. What their events mean is up to the battle's states.
#pragma once

#include "battle/input/IInteractionSystem.h"
#include "engine/core/Architecture.h"

namespace Main {

class HybridInteractionSystemImpl : public System, public IInteractionSystem {
public:
    void MouseDown() override;
    void MouseMoving() override;
    void MouseUp() override;
    void SetInteracting(const RaycastResult& result) override;
    void ClearInteracting() override;
    void Interrupt() override;
};

}  // namespace Main

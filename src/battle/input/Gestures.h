// The states that a press moves through. None of them waits; leaving the last one decides the outcome.
#pragma once

#include "SimpleFramework/state/StateMachine.h"
#include "rules/definition/PlayRecords.h"

namespace Main::Gestures {

/// A dragged card that is let go above this share of the screen's height is played.
inline constexpr float PlayLine = 0.24F;

/// What the states know of the press.
struct Press {
    Vec2 startScreenPos{0};
    RaycastResult startInteracting;
    RaycastResult interacting;
};

class InteractMachine : public StateMachine<InteractMachine, Press> {
public:
    Press& Main() override { return press; }
    /// Enters the first state of a press.
    void Begin();

private:
    Press press;
};

}  // namespace Main::Gestures

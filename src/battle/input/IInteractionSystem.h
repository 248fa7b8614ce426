// Turns the pointer into the battle's input events: taps, drags, hand scrolls and draws.
#pragma once

#include "rules/definition/PlayRecords.h"
#include "rules/round/RoundViews.h"

namespace Main {

/// `Interrupt` ends the gesture in progress now, with its outcome; the rest of that press is ignored.
class IInteractionSystem : public IGestureInterrupter {
public:
    /// Starts a gesture, unless the round is still being prepared.
    virtual void MouseDown() = 0;
    /// For every frame of a press, the first included.
    virtual void MouseMoving() = 0;
    /// Ends the gesture with what lay under the pointer in the last held frame.
    virtual void MouseUp() = 0;
    /// Says what lies under the pointer. It counts only during a gesture.
    virtual void SetInteracting(const RaycastResult& result) = 0;
    virtual void ClearInteracting() = 0;
};

}  // namespace Main

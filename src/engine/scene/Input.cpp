#include "engine/scene/Input.h"

namespace Engine {

Input::Input() {
    Runtime::Current().On(EPhase::Input).Connect(*this, [this] { BeginFrame(); });
}

void Input::BeginFrame() {
    shown = std::exchange(fed, {});
    AdvancePointer();
}

// A frame shows at most one press or release, at the place where it happened; what follows waits for the next.
void Input::AdvancePointer() {
    wentUp = false;
    if (heldFrames > 0) ++heldFrames;

    bool dragged = false;
    while (!pointerEvents.empty()) {
        const auto [kind, at] = pointerEvents.front();
        const bool presses = kind == EPointerEvent::Press && heldFrames == 0;
        const bool releases = kind == EPointerEvent::Release && heldFrames > 0;
        dragged = dragged || at != position;
        position = at;
        // A drag is seen to arrive before it is seen to let go.
        if (releases && (heldFrames <= ShortestPress || dragged)) return;

        pointerEvents.pop_front();
        if (presses || releases) {
            heldFrames = presses ? 1 : 0;
            wentUp = releases;
            return;
        }
    }
}

}  // namespace Engine

/*
 * Turns drag events into the subclass hooks, updating delta and frameDelta before Drag and
 * EndDrag. Without a list, drags are ignored.
 */
#include "SimpleFramework/widget/BaseScrollStyle.h"

#include "engine/core/Time.h"

namespace SimpleFramework {
using namespace Engine;

void BaseScrollStyle::Awake() {
    scroll = Owner().Get<NScrollList>();
    if (scroll) scroll->dragable = false;
    // Runs even when no list was found, so an override must test scroll.
    OnAwake();
}

Vec2 BaseScrollStyle::Speed() const {
    const float seconds = Time::Delta(EClock::Unscaled);
    // A frame of zero length gives no speed instead of a division by zero.
    return seconds > 0 ? scroll->Projection(frameDelta) / seconds : Vec2(0);
}

void BaseScrollStyle::Track(const PointerEvent& event) {
    frameDelta = event.delta;
    delta += event.delta;
}

void BaseScrollStyle::OnBeginDrag(const PointerEvent& /*event*/) {
    if (!scroll) return;
    isDraging = true;
    delta = Vec2(0);
    BeginDrag();
}

void BaseScrollStyle::OnDrag(const PointerEvent& event) {
    if (!scroll) return;
    Track(event);
    Drag();
}

void BaseScrollStyle::OnEndDrag(const PointerEvent& event) {
    if (!scroll) return;
    isDraging = false;
    Track(event);
    EndDrag();
    // Cleared only after EndDrag, which can still use the distance and Speed.
    delta = frameDelta = Vec2(0);
}

}  // namespace SimpleFramework

// What a component derives to hear of the pointer. An event goes to the object that was hit or else to the nearest one
// above it that has an enabled handler of that kind, and there to every such handler.
#pragma once

#include "engine/core/Math.h"

namespace Engine {

/// In screen pixels.
struct PointerEvent {
    Vec2 position{0};
    Vec2 pressPosition{0};
    /// The movement since the last drag event; for the first, since the press.
    Vec2 delta{0};
    /// In notches; positive y is away from the user.
    Vec2 wheel{0};
};

class IPointerHandler {
public:
    virtual ~IPointerHandler() = default;

    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    /// The press is over: it was released, or a drag of another object took it.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    /// The press was released over this object, and did not become a drag.
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;

    /// A press that may become a drag, also when a button inside took it.
    virtual void OnGrab(const PointerEvent& /*event*/) {}
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    /// In each frame in which the pointer moved.
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}
};

class IWheelHandler {
public:
    virtual ~IWheelHandler() = default;

    virtual void OnWheel(const PointerEvent& event) = 0;
};

}  // namespace Engine

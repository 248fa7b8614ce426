// Slides a large object behind a small window, by drag, fling and wheel.
#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/CanvasElement.h"
#include "engine/ui/PointerHandlers.h"

namespace Engine {

class Builder;

/// Runs on unscaled time. Content that fits the viewport cannot be scrolled.
class ScrollRect : public HitArea, public IDragHandler, public IWheelHandler {
public:
    /// Adds and wires a clipping "Viewport" that fills the object, with a "Content" that hangs from its top edge (from
    /// its left edge when the rect scrolls only sideways) and spans it the other way. Returns the content.
    Builder BuildViewport();

    Ref<SceneObject> content;
    /// Unset: the scroll rect's own object.
    Ref<SceneObject> viewport;
    bool horizontal = false;
    bool vertical = true;
    /// Of the content, in units a second.
    Vec2 velocity{0};
    /// Emitted with the normalised position when the content has moved.
    Signal<Vec2> onValueChanged;

    /// 0 shows the content's left or bottom edge, 1 its right or top edge.
    Vec2 GetNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float position) { SetNormalizedPosition(0, position); }
    void SetVerticalNormalizedPosition(float position) { SetNormalizedPosition(1, position); }

    void OnGrab(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(const PointerEvent& event) override;

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    const SceneObject& View() const;
    /// The anchored positions between which the content leaves no gap in the viewport.
    Rect Limits() const;
    bool Scrolls(int axis, const Rect& limits) const;
    void SetNormalizedPosition(int axis, float position);
    void Coast(float seconds);

    bool dragging = false;
    Vec2 dragStart{0};
    Vec2 lastPosition{0};
    /// How far the wheel has yet to move the content.
    Vec2 wheelTravel{0};
};

}  // namespace Engine

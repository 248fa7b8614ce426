// Turns the pointer into presses, clicks, drags and wheel turns on the objects of the canvases.
#pragma once

#include "engine/core/Runtime.h"
#include "engine/ui/PointerHandlers.h"

namespace Engine {

class SceneObject;

class EventSystem : public Object {
public:
    /// How far, in screen pixels, a press travels before it is a drag.
    static constexpr float DragThreshold = 16;

    EventSystem();
    static EventSystem& Current() { return Service<EventSystem>(); }

    /// Whether a raycast target lies under the pointer.
    static bool IsPointerOverUI();
    /// The object whose pointer handlers a press at a screen point would reach, or null.
    static SceneObject* PressTargetAt(Vec2 screenPoint);

private:
    void Dispatch();
    void Press();
    void Move(Vec2 to);
    void Release();

    PointerEvent event;
    Ref<SceneObject> pressed;
    Ref<SceneObject> grabbed;
    bool dragging = false;
};

}  // namespace Engine

/*
 * Reads the pointer once in each UI event phase and sends what changed to handlers on the
 * canvases. A press settles who receives the rest of the gesture: `pressed` for up and click,
 * `grabbed` for the drag, wherever the pointer goes next. Once it has travelled `DragThreshold`,
 * the press is a drag and can no longer click. The wheel is handled apart from this, by whatever
 * lies under the pointer.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/Debug.h"
#include "engine/scene/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace Engine {
namespace {

template <class Handler>
Handler* AsRunning(Component& component) {
    return component.IsActiveAndEnabled() ? dynamic_cast<Handler*>(&component) : nullptr;
}

/// The nearest object, from `object` upwards, that has a running `Handler`.
template <class Handler>
SceneObject* FindHandler(SceneObject* object) {
    for (; object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            if (AsRunning<Handler>(*component)) return object;
        }
    }
    return nullptr;
}

// Size and running state are read afresh at each step, so a component that a handler appends gets
// the event too, and one that it disables further on does not. A null object receives nothing.
template <class Handler>
void Send(SceneObject* object, void (Handler::*hook)(const PointerEvent&), const PointerEvent& event) {
    // By index, because a handler may add components.
    for (std::size_t i = 0; object && i < object->Components().size(); ++i) {
        if (auto* handler = AsRunning<Handler>(*object->Components()[i])) {
            Debug::Guarded([&] { (handler->*hook)(event); });
        }
    }
}

}  // namespace

EventSystem::EventSystem() {
    Input::Current();  // So that it is fed its frame before the first dispatch.
    Runtime::Current().On(EPhase::UIEvents).Connect(*this, [this] { Dispatch(); });
}

bool EventSystem::IsPointerOverUI() {
    return RaycastCanvases(Input::Current().PointerPosition()) != nullptr;
}

SceneObject* EventSystem::PressTargetAt(Vec2 screenPoint) {
    return FindHandler<IPointerHandler>(RaycastCanvases(screenPoint));
}

void EventSystem::Dispatch() {
    const Input& input = Input::Current();
    const Vec2 position = input.PointerPosition();
    if (input.PointerWentDown()) {
        event = {.position = position, .pressPosition = position};
        Press();
    } else if (input.PointerHeld()) {
        Move(position);
    } else if (input.PointerWentUp()) {
        // The last stretch is delivered before the release, and may itself still turn the press
        // into a drag.
        Move(position);
        Release();
    }

    if (input.Wheel() != Vec2(0)) {
        Send(FindHandler<IWheelHandler>(RaycastCanvases(position)), &IWheelHandler::OnWheel,
             {.position = position, .wheel = input.Wheel()});
    }
}

void EventSystem::Press() {
    SceneObject* hit = RaycastCanvases(event.position);
    // The two searches can end at different objects: a button inside a draggable list is pressed
    // while the list is grabbed.
    pressed = FindHandler<IPointerHandler>(hit);
    grabbed = FindHandler<IDragHandler>(hit);
    dragging = false;
    Send(pressed.Get(), &IPointerHandler::OnPointerDown, event);
    Send(grabbed.Get(), &IDragHandler::OnGrab, event);
}

void EventSystem::Move(Vec2 to) {
    // Until the drag begins, the distance counts from the press, so slow movement adds up. Two
    // steps of 10 pixels give 10, then 20, and the drag begins with a delta of 20; later deltas
    // run from event to event.
    event.delta = to - (dragging ? event.position : event.pressPosition);
    event.position = to;
    if (!dragging && grabbed && glm::length(event.delta) >= DragThreshold) {
        dragging = true;
        // The pressed object gets its up event now, and clearing it keeps `Release` from sending a
        // second. An object that is both pressed and grabbed stays pressed until the release.
        if (pressed != grabbed) Send(std::exchange(pressed, nullptr).Get(), &IPointerHandler::OnPointerUp, event);
        Send(grabbed.Get(), &IDragHandler::OnBeginDrag, event);
    }
    if (dragging && event.delta != Vec2(0)) Send(grabbed.Get(), &IDragHandler::OnDrag, event);
}

void EventSystem::Release() {
    event.delta = Vec2(0);
    // Settled before the up event is sent, since its handlers may change what lies under the
    // pointer.
    const bool clicked = !dragging && pressed && PressTargetAt(event.position) == pressed.Get();
    Send(pressed.Get(), &IPointerHandler::OnPointerUp, event);
    if (clicked) Send(pressed.Get(), &IPointerHandler::OnPointerClick, event);
    if (dragging) Send(grabbed.Get(), &IDragHandler::OnEndDrag, event);
    pressed = grabbed = nullptr;
    dragging = false;
}

}  // namespace Engine

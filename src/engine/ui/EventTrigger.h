// The pointer's events on an object as signals, for code that has no component there.
#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/CanvasElement.h"
#include "engine/ui/PointerHandlers.h"

namespace Engine {

// Passes pointer hooks on to signals of matching names; `OnGrab` has none. Because it implements
// both handler interfaces, the search for a press or drag target stops at its object while it
// runs, so handlers further up get neither, even if no signal here has a listener.
class EventTrigger final : public HitArea, public IPointerHandler, public IDragHandler {
public:
    using Event = Signal<const PointerEvent&>;

    Event onPointerDown;
    Event onPointerUp;
    Event onPointerClick;
    Event onBeginDrag;
    Event onDrag;
    Event onEndDrag;

    void OnPointerDown(const PointerEvent& event) override { onPointerDown.Emit(event); }
    void OnPointerUp(const PointerEvent& event) override { onPointerUp.Emit(event); }
    void OnPointerClick(const PointerEvent& event) override { onPointerClick.Emit(event); }
    void OnBeginDrag(const PointerEvent& event) override { onBeginDrag.Emit(event); }
    void OnDrag(const PointerEvent& event) override { onDrag.Emit(event); }
    void OnEndDrag(const PointerEvent& event) override { onEndDrag.Emit(event); }
};

}  // namespace Engine

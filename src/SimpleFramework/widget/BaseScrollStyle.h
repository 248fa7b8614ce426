// Takes the drags away from the `NScrollList` on its object, and hands them to a subclass.
#pragma once

#include "SimpleFramework/widget/NScrollList.h"

namespace SimpleFramework {

class BaseScrollStyle : public Engine::Component, public Engine::IDragHandler {
public:
    bool IsDraging() const { return isDraging; }

    void OnBeginDrag(const Engine::PointerEvent& event) final;
    void OnDrag(const Engine::PointerEvent& event) final;
    void OnEndDrag(const Engine::PointerEvent& event) final;

protected:
    void Awake() final;

    virtual void OnAwake() {}
    virtual void BeginDrag() {}
    virtual void Drag() {}
    virtual void EndDrag() {}

    /// The finger's, along the list's axis, at the last drag event.
    Engine::Vec2 Speed() const;

    Engine::Ref<NScrollList> scroll;
    /// The whole drag, and its last event.
    Engine::Vec2 delta{0};
    Engine::Vec2 frameDelta{0};

private:
    void Track(const Engine::PointerEvent& event);

    bool isDraging = false;
};

}  // namespace SimpleFramework

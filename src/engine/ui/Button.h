// Makes its object's rectangle clickable. Its looks are the graphics on the object and below it.
#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/CanvasElement.h"
#include "engine/ui/PointerHandlers.h"

namespace Engine {

/// Sinking and dimming change only the picture, so they never fight a tween of the object's scale, place or colour.
class Button : public HitArea, public IPointerHandler {
public:
    Signal<> onClick;
    /// Emitted before the `onClick` of any button that is not `silent`, for the click sound.
    static Signal<Button&>& OnAnyClick();

    /// False also when a group above forbids it.
    bool IsInteractable() const;
    /// A button that is not interactable still shields what lies under it.
    void SetInteractable(bool value) { interactable = value; }

    bool sinksWhenPressed = true;
    bool dimsWhenNotInteractable = true;
    bool silent = false;

    /// What a click does; nothing unless the button is enabled and interactable.
    void Click();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void Affect(CanvasState& state) const override;

protected:
    virtual void Clicked() { onClick.Emit(); }
    void Update() override;
    void OnDisable() override;

private:
    bool interactable = true;
    bool pressed = false;
    /// From 0 at rest to 1 fully down.
    float depth = 0;
};

}  // namespace Engine

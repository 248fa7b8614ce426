// A switch whose knob slides across. It runs on unscaled time.
#pragma once

#include "common/ComponentController.h"
#include "common/EAnimationGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Main {

class OnOffToggle final : public ComponentController {
public:
    explicit OnOffToggle(EAnimationGroup::Settings animationGroup, bool isOn = false)
        : animationGroup(animationGroup), isOn(isOn) {}

    // Set by the template.
    Ref<Button> button;
    Ref<RichText> on;
    Ref<RichText> off;
    /// Fills the track as the switch goes on.
    Ref<Image> selectedImage;
    /// The knob, placed at either end of its way.
    Ref<SceneObject> toggle;
    Ref<Image> toggleOff;
    Ref<Image> toggleOn;
    Color onTextColor;
    Color offTextColor;

    /// Emitted with the new state once the knob has arrived.
    Signal<bool> onClick;

    /// At once, and without telling anyone.
    void SetIsOn(bool value);
    /// Does nothing while the knob is moving.
    Task<> Switch();

private:
    void OnAwake() override;

    /// From 0 for off to 1 for on.
    void Show(float share);

    EAnimationGroup::Settings animationGroup;
    bool isOn;
    bool isSwitching = false;
    /// The knob's x when the switch is on.
    float reach = 0;
};

}  // namespace Main

// An invisible sheet over the whole screen that takes every touch while the game must not be disturbed.
#pragma once

#include "engine/ui/CanvasElement.h"
#include "rules/definition/Events.h"

namespace Main {

class MaskUIForm final : public Component {
public:
    explicit MaskUIForm(CanvasElement& totalMask) : totalMask(totalMask) {}

    void UpdateUIMask(const UIEvents::UpdateUIInteractable& event);

private:
    void Start() override;

    Ref<CanvasElement> totalMask;
};

}  // namespace Main

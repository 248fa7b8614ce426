// A button that each click switches on or off.
#pragma once

#include "engine/ui/Button.h"

namespace Engine {

class Toggle final : public Button {
public:
    explicit Toggle(bool isOn = false) : isOn(isOn) {}

    Signal<bool> onValueChanged;
    /// Active while the toggle is on.
    Ref<SceneObject> checkmark;

    bool IsOn() const { return isOn; }
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);

protected:
    void Awake() override { SetIsOnWithoutNotify(isOn); }
    void Clicked() override;

private:
    bool isOn;
};

}  // namespace Engine

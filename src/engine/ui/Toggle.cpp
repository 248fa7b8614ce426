/*
 * Keeps the checkmark in step with the flag and signals only real changes.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/SceneObject.h"

namespace Engine {

void Toggle::SetIsOn(bool value) {
    if (value == isOn) return;
    SetIsOnWithoutNotify(value);
    onValueChanged.Emit(value);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    isOn = value;
    if (checkmark) checkmark->SetActive(value);
}

void Toggle::Clicked() {
    // Switches first, so whatever the button's own click sets off already sees the new state.
    SetIsOn(!isOn);
    Button::Clicked();
}

}  // namespace Engine

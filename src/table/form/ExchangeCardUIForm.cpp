/*
 * Binds the exchange panel's parts and accepts a single confirmation, which switches the button
 * off.
 */
#include "table/form/ExchangeCardUIForm.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Main {

ElementTable ExchangeCardUIForm::Elements() const {
    return {
        {RT_Panel, "Panel", Kind<SceneObject>},
        {RTX_Title, "Panel/Title", Kind<RichText>},
        {RT_LeftPos, "Panel/Cards/Left", Kind<SceneObject>},
        {RT_CenterPos, "Panel/Cards/Center", Kind<SceneObject>},
        {RT_RightPos, "Panel/Cards/Right", Kind<SceneObject>},
        {BTN_Confirm, "Panel/Confirm", Kind<Button>},
    };
}

void ExchangeCardUIForm::Confirm() {
    // The flag guards this, not the button: nothing in the class clears it, so a later call does
    // nothing even after ExchangeConfirmable(true).
    if (!std::exchange(confirmed, true)) ExchangeConfirmable(false);
}

void ExchangeCardUIForm::ExchangeConfirmable(bool isConfirmable) {
    GetElement<Button>(BTN_Confirm)->SetInteractable(isConfirmable);
}

Vec3 ExchangeCardUIForm::ConfirmWorldPos() const {
    return GetElement<Button>(BTN_Confirm)->Owner().Position();
}

}  // namespace Main

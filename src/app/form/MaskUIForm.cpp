/*
 * Makes the sheet take touches when an event reports the interface as not interactable, and lets
 * them through otherwise.
 */
#include "app/form/MaskUIForm.h"

#include "engine/core/Architecture.h"

namespace Main {

void MaskUIForm::Start() {
    RegisterEvent<UIEvents::UpdateUIInteractable>(*this, [this](const auto& event) { UpdateUIMask(event); });
}

void MaskUIForm::UpdateUIMask(const UIEvents::UpdateUIInteractable& event) {
    totalMask->raycastTarget = !event.isInteractable;
}

}  // namespace Main

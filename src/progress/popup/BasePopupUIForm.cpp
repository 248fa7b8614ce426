/*
 * Runs a popup from hidden to shown to closed, with the root's alpha as its visibility. Opening
 * calls `BeforePopup`, fades in and calls `AfterPopup`; the back key goes through `OnExit` to the
 * manager. `hasActed` is set once and never cleared, so a popup object serves for one answer.
 */
#include "progress/popup/BasePopupUIForm.h"

#include "SimpleFramework/ui/UIManager.h"
#include "engine/animation/Tweens.h"
#include "engine/ui/CanvasGroup.h"

namespace Main {

void PopupUIFormBase::Init() {
    uiFormCanvas = Owner().GetOrAdd<CanvasGroup>();
    // Hidden before the base sets up the rest, so that the popup is not seen ahead of its fade-in.
    uiFormCanvas->SetAlpha(0);
    ControllerUIFormBase::Init();
}

Task<> PopupUIFormBase::ControllerInitialize() {
    BeforePopup();
    ShowMask(true, MaskFade(), MaskDuration());
    co_await ShowPopup();
    AfterPopup();
}

Task<> PopupUIFormBase::ShowPopup() {
    // Unscaled, so the fade also finishes while the time scale is 0.
    return Tweens::Fade(*uiFormCanvas, 1, PopupDuration()).SetUnscaled().Completion();
}

Task<> PopupUIFormBase::OnClose() {
    // Also needed when the popup is closed from outside, where `ActOnce` was not called.
    StopActing();
    return Tweens::Fade(*uiFormCanvas, 0, FadeOutDuration()).SetUnscaled().Completion();
}

Task<bool> PopupUIFormBase::Exit() {
    // Giving true without the base call keeps a second back key from asking for another close.
    return hasActed ? FromResult(true) : ControllerUIFormBase::Exit();
}

Task<bool> PopupUIFormBase::OnExit() {
    co_await CloseSelf();
    co_return true;
}

Task<> PopupUIFormBase::CloseSelf() {
    return UIManager::Instance().CloseUIForm(*this);
}

bool PopupUIFormBase::ActOnce() {
    if (hasActed) return false;
    StopActing();
    return true;
}

void PopupUIFormBase::StopActing() {
    hasActed = true;
    uiFormCanvas->interactable = false;
}

}  // namespace Main

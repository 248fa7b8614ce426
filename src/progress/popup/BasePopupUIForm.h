// The base of every popup: it dims the screen, fades in and out on unscaled time, and closes on the back key.
#pragma once

#include "common/BaseControllerUIForm.h"

namespace Engine {
class CanvasGroup;
}

namespace Main {

/// All of `BasePopupUIForm` that does not depend on the popup's class.
class PopupUIFormBase : public ControllerUIFormBase {
public:
    /// Once the popup has acted, it takes the back key and does nothing.
    Task<bool> Exit() final;
    /// Fades out. A popup that is fading out no longer acts.
    Task<> OnClose() override;

protected:
    /// Whatever ends a popup begins with `if (!ActOnce()) return;`. It gives true the first time only, and from then
    /// on the popup's buttons and the back key do nothing, however long it still waits or fades.
    [[nodiscard]] bool ActOnce();
    /// Has the manager close this popup.
    Task<> CloseSelf();

    // In seconds.
    virtual float PopupDuration() const { return DefaultFadeDuration; }
    virtual float FadeOutDuration() const { return DefaultFadeDuration; }
    virtual float MaskDuration() const { return 0; }
    /// The alpha of the black behind the popup.
    virtual float MaskFade() const { return DefaultMaskFade; }

    /// Before the fade-in, with the opener's inputs in place.
    virtual void BeforePopup() {}
    /// After the fade-in. The popup counts as opened as soon as this returns.
    virtual void AfterPopup() {}

    void Init() override;
    Task<> ControllerInitialize() override;
    /// Closes the popup and takes the key.
    Task<bool> OnExit() override;
    /// The fade-in.
    Task<> ShowPopup();

    /// On the root: its alpha is the popup's, mask included.
    Ref<CanvasGroup> uiFormCanvas;

private:
    static constexpr float DefaultFadeDuration = 0.3F;
    static constexpr float DefaultMaskFade = 0.7F;

    void StopActing();

    bool hasActed = false;
};

/// `T` is the popup's class. BaseUIForm.h shows how a form and its template are declared.
template <class T>
class BasePopupUIForm : public WithElements<T, PopupUIFormBase> {};

}  // namespace Main

// The base of every screen and popup.
//
// A form declares its `EElement` and its table, and its template adds it to the root:
//
//     class ExitConfirmUIForm final : public BasePopupUIForm<ExitConfirmUIForm> {
//     public:
//         enum class EElement { BTN_Cancel, RT_Panel };
//     private:
//         ElementTable Elements() const override {
//             using enum EElement;
//             return {{BTN_Cancel, "Panel/Cancel", Kind<Button>}, {RT_Panel, "Panel", Kind<SceneObject>}};
//         }
//     };
//
//     void BuildExitConfirm(Builder root) {
//         AddForm<ExitConfirmUIForm>(root, {EUIOpenType::Over});
//         ...
//     }
//     const Template ExitConfirmTemplate{"ExitConfirmUIForm", BuildExitConfirm};
#pragma once

#include "SimpleFramework/common/ComponentSingleton.h"
#include "SimpleFramework/ui/ElementRegistry.h"
#include "SimpleFramework/ui/IUIForm.h"
#include "engine/scene/Template.h"

namespace Engine {
class Canvas;
class Image;
}  // namespace Engine

namespace SimpleFramework {

/// All of `BaseUIForm` that does not depend on the form's class.
class UIFormBase : public ComponentSingletonBase, public IUIForm {
public:
    /// For the template, before the form is created.
    void SetUIInfo(UIInfo value) { info = value; }

    UIInfo GetUIInfo() const final { return info; }
    SceneObject& GetSceneObject() const final { return Owner(); }
    std::weak_ptr<const void> Lifetime() const final { return Object::Lifetime(); }
    bool IsCreated() const final { return isCreated; }
    void SetActive(bool isActive) final;
    void SetOrder(int order) final;
    Task<> SetOver(bool value, FormType other) final;
    Task<> SetPause(bool value, FormType other) final;

    void AfterInitialize() override {}
    Task<> OnCover(FormType) override { return {}; }
    Task<> OnUncover(FormType) override { return {}; }
    /// Takes the back key and stays open.
    Task<bool> Exit() override { return FromResult(true); }
    Task<> OnClose() override { return {}; }

    bool IsOver() const { return isOver; }
    bool IsPause() const { return isPause; }
    Canvas& GetCanvas() const { return *canvas; }

    /// Fades the black mask behind an `Over` or `Interrupt` form in to `alpha`, or out from it, on unscaled time.
    /// While it shows, it keeps the pointer from what lies under the form.
    void ShowMask(bool isMask, float alpha, float duration);

protected:
    bool Global() const final { return false; }
    /// Prepares the canvas and the mask, binds the elements and calls `BeforeInitialize`.
    void Init() override;

    virtual ElementTable Elements() const { return {}; }
    /// The elements are bound. The form is not placed yet, and its children have not had their creation hooks.
    virtual void BeforeInitialize() {}

    // Each runs only on a change.
    virtual Task<> Over(FormType) { return {}; }
    virtual Task<> Unover(FormType) { return {}; }
    virtual Task<> Pause(FormType) { return {}; }
    virtual Task<> Resume(FormType) { return {}; }

    ElementRegistry elements;

private:
    UIInfo info;
    bool isCreated = false;
    bool isOver = false;
    bool isPause = false;
    // Both sit on the form's own object.
    Canvas* canvas = nullptr;
    Image* mask = nullptr;
};

/// `T` is the form's class, whose name is also the key of its template.
template <class T>
class BaseUIForm : public WithElements<T, UIFormBase> {};

/// Makes `root` a form that fills its canvas, and returns the form for wiring.
template <std::derived_from<UIFormBase> T>
T& AddForm(Builder root, UIInfo info) {
    T& form = root.Stretch().Add<T>();
    form.SetUIInfo(info);
    return form;
}

}  // namespace SimpleFramework

// The contract between the UI manager and a form.
#pragma once

#include <typeindex>

#include "common/Main.h"
#include "engine/core/Task.h"
#include "engine/scene/SceneObject.h"

namespace SimpleFramework {

/// How a form stacks.
enum class EUIOpenType {
    Cover,      ///< A screen, on the main stack.
    Over,       ///< A popup, on the over stack.
    Interrupt,  ///< A popup that also pauses what lies under it.
    Active,     ///< Above everything, and tells nobody.
};

/// The root canvas that a form goes under.
enum class EUICanvasType { DefaultUI, BackWorldUI, WorldUI, FrontWorldUI, OverlayUI };

struct UIInfo {
    EUIOpenType openType = EUIOpenType::Cover;
    EUICanvasType canvasType = EUICanvasType::DefaultUI;
    /// Replaced when the manager places the form.
    int sortingOrder = 0;
};

/// The class of a form; compare it with `typeid`.
using FormType = std::type_index;

class IUIForm {
public:
    virtual ~IUIForm() = default;

    virtual UIInfo GetUIInfo() const = 0;
    virtual SceneObject& GetSceneObject() const = 0;
    /// Lets a `Ref<IUIForm>` follow the form.
    virtual std::weak_ptr<const void> Lifetime() const = 0;
    /// False when the form's creation failed, as when its template lacks an element.
    virtual bool IsCreated() const = 0;

    /// Shows or hides by scale; the scene object stays active.
    virtual void SetActive(bool isActive) = 0;
    virtual void SetOrder(int order) = 0;
    /// The form is placed and shown, and its opener's callbacks have run.
    virtual void AfterInitialize() = 0;

    /// A form is about to be placed above this one, on the same stack.
    virtual Task<> OnCover(FormType other) = 0;
    /// The form above this one is closing.
    virtual Task<> OnUncover(FormType other) = 0;
    virtual Task<> SetOver(bool isOver, FormType other) = 0;
    virtual Task<> SetPause(bool isPause, FormType other) = 0;

    /// The back key. True takes it; false offers it to the form below.
    virtual Task<bool> Exit() = 0;
    /// The form is released when this completes.
    virtual Task<> OnClose() = 0;
};

}  // namespace SimpleFramework

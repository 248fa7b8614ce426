// The fixture for forms that need no more than the UI manager and one root canvas.
#pragma once

#include "SimpleFramework/ui/UIManager.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "support/EngineTest.h"

namespace SimpleFramework {

class FormTest : public EngineTest {
protected:
    FormTest() {
        const Template root(
            "TestUIRoot", [](Builder ui) { ui.With<UIManager>().Child("Canvas").With<Canvas>().With<CanvasScaler>(); });
        root.Instantiate();
    }

    static UIManager& UI() { return UIManager::Instance(); }

    /// Opens a form and steps to the frame in which it is shown.
    template <class T>
    Ref<T> Open() {
        UI().OpenUIForm<T>();
        Step();
        return UI().TryGetUIForm<T>();
    }

    static void PressBack() { UI().TopUIManagerExit().Forget(); }
};

}  // namespace SimpleFramework

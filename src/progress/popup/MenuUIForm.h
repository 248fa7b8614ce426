// The side menu: a board that slides in from the left edge.
#pragma once

#include "progress/popup/BasePopupUIForm.h"

namespace Main {

class MenuUIForm final : public BasePopupUIForm<MenuUIForm> {
public:
    enum class EElement {
        BTN_Mask,
        RT_MenuBoard,
        BTN_Close,
        GO_Settings,
        BTN_Settings,
        GO_Rule,
        BTN_Rule,
        GO_Tutorial,
        BTN_Tutorial,
        GO_Evaluation,
        BTN_Evaluation,
        GO_Privacy,
        BTN_Privacy,
        GO_ContactUs,
        BTN_ContactUs,
        GO_Exit,
        BTN_Exit,
    };

    enum class EOpenScene { Home, Game };

    /// Set by the opener. It decides which entries there are.
    EOpenScene openScene = EOpenScene::Home;
    /// Called once the board has slid in.
    std::function<void()> menuOpened;

    Task<> OpenMenu();
    /// Slides the board out, then closes the popup.
    Task<> CloseMenu();
    Vec3 TutorialWorldPos() const;

private:
    using enum EElement;

    ElementTable Elements() const override;
    void BeforePopup() override { MenuInit(); }
    void AfterPopup() override { Enter().Forget(); }
    Task<bool> OnExit() override;

    void MenuInit();
    Task<> Enter();
    Task<> SlideTo(float x);

    void RulesClick();
    void TutorialClick();
    void EvaluationClick();
    void ExitClick();

    /// The menu is on its way out.
    bool isInteracting = false;
};

}  // namespace Main

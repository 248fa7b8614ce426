// Offers the tutorial: watch it, or play at once.
#pragma once

#include "common/BaseControllerUIForm.h"
#include "progress/popup/MenuUIForm.h"

namespace Main {

class GuideEnterUIForm final : public BaseControllerUIForm<GuideEnterUIForm> {
public:
    enum class EElement { BTN_Know, BTN_Watch };

    // Set by the opener.
    MenuUIForm::EOpenScene openScene = MenuUIForm::EOpenScene::Home;
    bool isFirstGuide = false;

    void AfterInitialize() override;

    /// Closes the board.
    void PlayNow();
    /// Closes the board and starts the tutorial.
    void WatchTutorial();

private:
    using enum EElement;

    ElementTable Elements() const override;
};

}  // namespace Main

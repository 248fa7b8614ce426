/*
 * Wires the two buttons of the offer: one just closes the board, the other has the tutorial begin
 * and then closes it.
 */
#include "tutorial/GuideEnterUIForm.h"

#include "SimpleFramework/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "rules/definition/Constants.h"
#include "tutorial/GuidanceTimeline.h"

namespace Main {

ElementTable GuideEnterUIForm::Elements() const {
    return {
        {BTN_Know, "Board/Know", Kind<Button>},
        {BTN_Watch, "Board/Watch", Kind<Button>},
    };
}

void GuideEnterUIForm::AfterInitialize() {
    constexpr float MaskSeconds = 0.5F;
    BaseControllerUIForm::AfterInitialize();
    // The board's template draws no dimming, so the form asks for it here, with the alpha of the
    // shared mask colour.
    ShowMask(true, Constants::Colors::Mask.a, MaskSeconds);
    OnClick(BTN_Know, [this] { PlayNow(); });
    OnClick(BTN_Watch, [this] { WatchTutorial(); });
}

void GuideEnterUIForm::PlayNow() {
    UIManager::Instance().CloseUIForm(*this).Forget();
}

void GuideEnterUIForm::WatchTutorial() {
    GuidanceTimeline::Begin();
    UIManager::Instance().CloseUIForm(*this).Forget();
}

}  // namespace Main

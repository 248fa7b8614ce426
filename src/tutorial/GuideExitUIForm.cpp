/*
 * Wires the two buttons of the closing board to the current driver: one replays the tutorial, the
 * other may let it play on, and the board closes even when there is no driver.
 */
#include "tutorial/GuideExitUIForm.h"

#include "SimpleFramework/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "progress/model/IAppInfo.h"
#include "tutorial/GuidanceTimeline.h"

namespace Main {

ElementTable GuideExitUIForm::Elements() const {
    return {
        {BTN_Rewatch, "Board/Rewatch", Kind<Button>},
        {BTN_PlayNow, "Board/PlayNow", Kind<Button>},
    };
}

void GuideExitUIForm::AfterInitialize() {
    BaseControllerUIForm::AfterInitialize();
    OnClick(BTN_Rewatch, [this] { Rewatch(); });
    OnClick(BTN_PlayNow, [this] { PlayNow(); });
}

void GuideExitUIForm::Rewatch() {
    if (const auto driver = GuidanceTimeline::Current()) driver->Replay();
    UIManager::Instance().CloseUIForm(*this).Forget();
}

void GuideExitUIForm::PlayNow() {
    const auto driver = GuidanceTimeline::Current();
    // Outside a first guide the driver is left as it is, and the board just closes.
    if (driver && GetModel<IAppInfo>()->IsFirstGuide()) driver->SetPlaying(true);
    UIManager::Instance().CloseUIForm(*this).Forget();
}

}  // namespace Main

/*
 * Shows the two developer forms over the game. One needs only to be opened; the other is opened by
 * hand, so that its buttons can be clicked once it stands.
 */
#include "devtools/FormShowcase.h"
#include "devtools/GameDriver.h"
#include "devtools/forms/DevLocalizationUIForm.h"
#include "devtools/forms/DevToolUIForm.h"
#include "engine/ui/Button.h"

namespace Main {
namespace {

/// With its buttons and both listings unfolded.
void OpenDevTool(GameDriver& game) {
    auto& manager = UIManager::Instance();
    manager.OpenUIForm<DevToolUIForm>();
    // Asks the manager afresh each time, since the form may not exist in the first frames.
    const auto isOpened = [&] {
        const auto form = manager.TryGetUIForm<DevToolUIForm>();
        return form && form->IsOpened();
    };
    // When the wait ends without an open form, there is nothing to click, and the lookup below
    // could not be relied on.
    if (!game.AdvanceUntil(isOpened)) return;
    const Builder form = manager.TryGetUIForm<DevToolUIForm>()->Owner();
    for (const char* button : {"DEV", "HAND", "COLOR"}) form.Find(button).Get<Button>().Click();
}

const Showcase DevTool{"DevToolUIForm", EBackdrop::Game, OpenDevTool};
const FormShowcase<DevLocalizationUIForm> DevLocalization;

}  // namespace
}  // namespace Main

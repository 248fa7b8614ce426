/*
 * Runs the two answers of the popup. Both pass `ActOnce`, close this popup and the rule settings
 * beneath it, and set the time scale to 1; a new game also prepares itself first and then sends
 * the event that starts it.
 */
#include "progress/popup/ArchiveConfirmUIForm.h"

#include "SimpleFramework/ui/UIManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "progress/popup/RuleSettingsUIForm.h"
#include "rules/definition/Events.h"

namespace Main {

ElementTable ArchiveConfirmUIForm::Elements() const {
    return {
        {BTN_Load, "Panel/Cancel", Kind<Button>},
        {BTN_NewGame, "Panel/NewGame", Kind<Button>},
    };
}

void ArchiveConfirmUIForm::BeforePopup() {
    OnClick(BTN_Load, [this] { LoadArchive(); });
    OnClick(BTN_NewGame, [this] { NewGame().Forget(); });
}

void ArchiveConfirmUIForm::LoadArchive() {
    if (!ActOnce()) return;
    CloseBothPopups();
    Time::SetScale(1);
}

Task<> ArchiveConfirmUIForm::NewGame() {
    // Taken before the wait below, so that a second press during the preparation does nothing.
    if (!ActOnce()) co_return;
    co_await RuleSettingsUIForm::PrepareNewGame();
    CloseBothPopups();
    SendEvent(BattleControllerEvents::StartNewGame{.clear = true});
    Time::SetScale(1);
}

// The rule settings take none of their edits back when they are closed from outside.
void ArchiveConfirmUIForm::CloseBothPopups() {
    // Neither close is waited for, so the callers go on while the popups fade.
    CloseSelf().Forget();
    UIManager::Instance().TryCloseUIForm<RuleSettingsUIForm>().Forget();
}

}  // namespace Main

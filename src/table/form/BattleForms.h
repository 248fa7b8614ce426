// What the three forms of the battle screen have in common.
#pragma once

#include "SimpleFramework/ui/IUIForm.h"
#include "common/Main.h"

namespace Main {

class BattleMiddleUIForm;

/// The table; empty while it is not open.
Ref<BattleMiddleUIForm> MiddleUIForm();

/// Their answer to being covered: they stack on one another, and close under any other screen. Completes at once.
Task<> GiveWayUnlessBattleForm(IUIForm& form, FormType covering);

/// Stops the clock and opens a popup, which starts the clock again when it is dismissed.
void PauseFor(const std::string& popup);
/// What a menu button does: pauses for the settings, except while the cards are shuffled or dealt.
void PauseForSettings();

}  // namespace Main

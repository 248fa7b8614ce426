// What the three forms of the battle screen have in common.
#pragma once

#include "SimpleFramework/ui/IUIForm.h"
#include "common/Main.h"

namespace Main {

class BattleMiddleUIForm;
class BattleTopUIForm;

/// The table; empty while it is not open.
Ref<BattleMiddleUIForm> MiddleUIForm();
/// The buttons over the table; empty while they are not open.
Ref<BattleTopUIForm> TopUIForm();

/// Their answer to being covered: they stack on one another, and close under any other screen. Completes at once.
Task<> GiveWayUnlessBattleForm(IUIForm& form, FormType covering);

// What the corner buttons do, on the table and on the podium. Each stops the clock and opens a popup, which starts the
// clock again when it is dismissed.

/// The settings; nothing while the cards are shuffled or dealt.
void OnMenuClick();
/// The rule settings.
void OnNewGameClick();
/// The standings.
void OnRankListClick();

}  // namespace Main

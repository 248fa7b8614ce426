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

}  // namespace Main

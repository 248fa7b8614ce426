// The controller of a scripted tutorial battle. It differs from any other by its type alone.
#pragma once

#include "battle/BattleController.h"

namespace Main {

class GuidanceBattleController final : public BattleController {};

}  // namespace Main

// The order in which the six switchable rules are spelt as letters, such as "ttffff".
#pragma once

#include <array>

#include "rules/round/IBattleRuleInfo.h"

namespace Main {

inline auto RuleSwitches(IBattleRuleInfo& rules) {
    return std::array{&rules.AllowPlusAccumulate(),   &rules.AllowSameValue(),      &rules.NeedCallOne(),
                      &rules.AllowDoubleDiscardAll(), &rules.AllowSameDiscardAll(), &rules.AllowPunch()};
}

}  // namespace Main

// The six switchable rules as the letters that the "game_result" event reports, such as "ttffff".
#pragma once

#include <string_view>

namespace Main {

/// Switches the rules in the running game. Throws unless there are six letters, each `t` or `f`.
void ApplyRuleLetters(std::string_view letters);

}  // namespace Main

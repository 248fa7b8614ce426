/*
 * Sets the battle's rule switches from a string, one letter for each in the order of
 * `RuleSwitches`.
 */
#include "devtools/RuleLetters.h"

#include <stdexcept>

#include "engine/core/Architecture.h"
#include "services/analytics/RuleSwitches.h"

namespace Main {

void ApplyRuleLetters(std::string_view letters) {
    const auto switches = RuleSwitches(*GetModel<IBattleRuleInfo>());
    // Checked in full before the first switch is set, so bad input changes nothing.
    if (letters.size() != switches.size() || letters.find_first_not_of("tf") != std::string_view::npos) {
        throw std::invalid_argument("The rules are six letters, each t or f, as in ttffff");
    }
    for (std::size_t i = 0; i < switches.size(); ++i) switches.at(i)->Set(letters[i] == 't');
}

}  // namespace Main

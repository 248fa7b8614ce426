#include "devtools/RuleLetters.h"

#include <stdexcept>

#include "engine/core/Architecture.h"
#include "rules/round/IBattleRuleInfo.h"

namespace Main {

void ApplyRuleLetters(std::string_view letters) {
    auto& rules = *GetModel<IBattleRuleInfo>();
    const std::array switches{&rules.AllowPlusAccumulate(),   &rules.AllowSameValue(),      &rules.NeedCallOne(),
                              &rules.AllowDoubleDiscardAll(), &rules.AllowSameDiscardAll(), &rules.AllowPunch()};
    if (letters.size() != switches.size() || letters.find_first_not_of("tf") != std::string_view::npos) {
        throw std::invalid_argument("The rules are six letters, each t or f, as in ttffff");
    }
    for (std::size_t i = 0; i < switches.size(); ++i) switches.at(i)->Set(letters[i] == 't');
}

}  // namespace Main

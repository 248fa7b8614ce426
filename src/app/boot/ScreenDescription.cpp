/*
 * Gives `OnScreen` a function that puts the round's state and the open forms into one line.
 */
#include "app/boot/ScreenDescription.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "SimpleFramework/ui/UIManager.h"
#include "engine/core/Architecture.h"
#include "engine/core/EnumNames.h"
#include "engine/core/FrameRecord.h"
#include "rules/round/IRoundInfo.h"

namespace Main {

void DescribeScreenForTimings() {
    // Only stored here and evaluated on each call, so it reports that moment. With neither a round
    // nor a form it gives "no round; no form open".
    Service<OnScreen>().describe = [] {
        auto* round = GetModel<IRoundInfo>();
        const std::string state = round ? EnumName(round->CurrentState().Get()) : "no round";
        const auto forms = UIManager::Instance().OpenFormKeys();
        return forms.empty() ? fmt::format("{}; no form open", state)
                             : fmt::format("{}; {}", state, fmt::join(forms, ", "));
    };
}

}  // namespace Main

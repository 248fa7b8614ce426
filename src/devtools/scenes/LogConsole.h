// Shows the end of the log in the `Text` of its object.
#pragma once

#include <deque>
#include <mutex>
#include <vector>

#include "common/Main.h"
#include "engine/core/LogFilter.h"
#include "engine/scene/Component.h"

namespace Main {

class LogConsole final : public Component {
public:
    /// Errors that contain one of these are what the scene is there to provoke: they go on as mere warnings.
    std::vector<std::string> provoked;

    /// Shows a text that is not in the log. It may be called from any thread.
    void Print(std::string_view text, ELogLevel level = ELogLevel::Info);

private:
    void LateUpdate() override;
    ELogLevel Overhear(ELogLevel level, std::string_view text);

    std::mutex mutex;
    /// With their tags.
    std::deque<std::string> lines;
    LogFilter filter{[this](ELogLevel level, std::string_view text) { return Overhear(level, text); }};
};

}  // namespace Main

// The game's log, whose lines are tagged with a group.
#pragma once

#include <fmt/format.h>

#include <string_view>

#include "common/Main.h"
#include "engine/core/Debug.h"

namespace Main::Log {

/// Debug output, which the game does not show.
inline void D(std::string_view /*group*/, std::string_view /*text*/) {}

/// Writes "[group] text" to the error log.
inline void E(std::string_view group, std::string_view text) {
    Debug::LogError(fmt::format("[{}] {}", group, text));
}

}  // namespace Main::Log

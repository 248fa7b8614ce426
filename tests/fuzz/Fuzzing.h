// What the libFuzzer targets share.
#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/core/Debug.h"

namespace Engine {

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// Aborting is how a target makes libFuzzer keep the input.
inline void Require(bool holds, std::string_view otherwise) {
    if (holds) return;
    fmt::print(stderr, "{}\n", otherwise);
    std::abort();
}

/// While it lives, a logged error is a finding, unless it holds one of the phrases by which bad input is refused.
inline LogSink AllowOnlyErrors(std::vector<std::string_view> phrases) {
    return LogSink([phrases = std::move(phrases)](ELogLevel level, std::string_view text) {
        const auto isSaid = [text](std::string_view phrase) { return text.find(phrase) != std::string_view::npos; };
        Require(level != ELogLevel::Error || std::ranges::any_of(phrases, isSaid), text);
    });
}

}  // namespace Engine

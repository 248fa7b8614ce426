// The shapes of screen that the game takes: its width follows the window's, from 9:21 to 3:4 of the height.
#pragma once

#include <fmt/format.h>

#include <array>

#include "engine/core/Math.h"

namespace Main {

/// The narrowest, a phone's, and the widest, with one between each two.
constexpr std::array ScreenShapes{glm::ivec2(412, 960), glm::ivec2(476, 960), glm::ivec2(540, 960),
                                  glm::ivec2(630, 960), glm::ivec2(720, 960)};

/// Names a test of each shape after it.
inline std::string ShapeName(const auto& info) {
    return fmt::format("{}x{}", info.param.x, info.param.y);
}

}  // namespace Main

// Values that several screens share.
#pragma once

#include <array>
#include <string_view>

#include "common/Main.h"
#include "engine/core/Math.h"

namespace Main::Constants {

namespace Global {
/// The orientation that shows a card's back, in degrees.
inline const Vec3 CardBackUpRot{0, -180, 0};
}  // namespace Global

namespace Colors {
/// The dimming of the tutorial's masks.
inline constexpr Color Mask{0, 0, 0, 0.7F};
inline constexpr Color WhiteClear{1, 1, 1, 0};
/// The tint of the plus cards' icons and counters, by colour number.
inline constexpr std::array PlusAccumulateIconColors{Color::Hex(0xFB1A1E), Color::Hex(0xFFF620), Color::Hex(0x32FF2D),
                                                     Color::Hex(0x307CC6)};
}  // namespace Colors

namespace Guidance {
/// The other seats in the tutorial's example of a round result.
inline constexpr std::array<std::string_view, 3> othersName{"Rora", "Vodi", "Didevo"};
}  // namespace Guidance

}  // namespace Main::Constants

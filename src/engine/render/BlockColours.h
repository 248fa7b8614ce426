// The colour half of a block: two colours in 5:6:5, and for each pixel one of four steps from the first to the second.
#pragma once

#include <array>
#include <cstdint>

#include "engine/render/BlockSteps.h"

namespace Engine::Blocks {

using Colours = std::array<glm::ivec3, PixelsPerBlock>;

/// The colour half of a block of premultiplied `colours`, as near to them as it can come. A pixel that is `clear`
/// takes the darkest step, whatever its colour: it is drawn with none, and filtered samples take little of it.
std::uint64_t CompressColours(const Colours& colours, const std::array<bool, PixelsPerBlock>& clear);

}  // namespace Engine::Blocks

// The alpha half of a block: two alphas, and for each pixel one of eight steps between them, or of six and 0 and 255.
#pragma once

#include <array>
#include <cstdint>

#include "engine/render/BlockSteps.h"

namespace Engine::Blocks {

/// The alpha half of a block, as near to `alphas` as it can come. A pixel that is wholly clear or wholly opaque stays
/// so: nothing shows through what was opaque, and nothing is added where it was clear.
std::uint64_t CompressAlphas(const std::array<int, PixelsPerBlock>& alphas);

}  // namespace Engine::Blocks

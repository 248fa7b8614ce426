// Pictures kept in a quarter of their memory, in a form that graphics cards sample as it is.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/core/Math.h"

namespace Engine::Blocks {

/// Pixels to the side of a block.
constexpr int Side = 4;
/// What a block takes: its alphas in the first 8 bytes, its colours in the other 8. This is the layout that OpenGL
/// names GL_COMPRESSED_RGBA_S3TC_DXT5_EXT.
constexpr int BlockBytes = 16;

/// What `Compress` makes of a picture of `size`. The blocks at its right and bottom edges may stand out past it.
std::size_t BytesOf(glm::ivec2 size);

/// Squeezes one row of blocks: `rows` rows of RGBA pixels, at most `Side`, into `BytesOf({width, rows})` bytes at
/// `out`. A short row of blocks repeats its last row of pixels.
void CompressRow(int width, int rows, const std::uint8_t* pixels, std::uint8_t* out);

/// Squeezes premultiplied RGBA pixels, rows from the top down, into rows of blocks in the same order. A block keeps
/// two alphas and the steps between them, and two colours and the steps between them, each chosen to lie as near as
/// they can to its sixteen pixels. A pixel that is wholly opaque comes back opaque, and one that is wholly clear comes
/// back wholly clear, at the darkest colour of its block: drawn, a colour is never above its alpha, so the pixel adds
/// nothing, and a filtered sample shows little of it. So a block where clear pixels meet the rim of a sprite keeps the
/// rim's colours.
std::shared_ptr<std::uint8_t[]> Compress(glm::ivec2 size, const std::uint8_t* pixels);

}  // namespace Engine::Blocks

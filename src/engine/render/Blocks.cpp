/*
 * Cuts an RGBA picture into blocks of four by four pixels and packs each into 16 bytes. `Compress`
 * sizes the buffer with `BytesOf` and hands over one row of blocks at a time to `CompressRow`,
 * which gathers each block's pixels and leaves the choice of ends to the alpha and colour
 * encoders.
 */
#include "engine/render/Blocks.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "engine/render/BlockAlphas.h"
#include "engine/render/BlockColours.h"

namespace Engine::Blocks {

std::size_t BytesOf(glm::ivec2 size) {
    // Rounds up to whole blocks: 5 by 4 pixels give (8, 7) / 4, so 2 by 1 blocks and 32 bytes.
    const glm::ivec2 blocks = (size + (Side - 1)) / Side;
    return static_cast<std::size_t>(blocks.x) * blocks.y * BlockBytes;
}

void CompressRow(int width, int rows, const std::uint8_t* pixels, std::uint8_t* out) {
    // The halves are copied out as 64-bit integers, so their bytes land in the block's order only
    // on a little-endian machine.
    static_assert(std::endian::native == std::endian::little);
    std::array<int, PixelsPerBlock> alphas{};
    Colours colours{};
    std::array<bool, PixelsPerBlock> clear{};
    for (int left = 0; left < width; left += Side, out += BlockBytes) {
        // A block that stands out past the picture repeats its last row and column.
        for (int pixel = 0; pixel < PixelsPerBlock; ++pixel) {
            const int x = std::min(left + pixel % Side, width - 1);
            const int y = std::min(pixel / Side, rows - 1);
            const std::uint8_t* rgba = pixels + (static_cast<std::ptrdiff_t>(y) * width + x) * 4;
            colours[pixel] = {rgba[0], rgba[1], rgba[2]};
            alphas[pixel] = rgba[3];
            clear[pixel] = rgba[3] == 0;
        }
        const std::uint64_t halves[2] = {CompressAlphas(alphas), CompressColours(colours, clear)};
        std::memcpy(out, halves, BlockBytes);
    }
}

std::shared_ptr<std::uint8_t[]> Compress(glm::ivec2 size, const std::uint8_t* pixels) {
    auto blocks = std::make_shared_for_overwrite<std::uint8_t[]>(BytesOf(size));
    const std::size_t rowBytes = BytesOf({size.x, 1});
    for (int top = 0; top < size.y; top += Side) {
        CompressRow(size.x, std::min(Side, size.y - top), pixels + static_cast<std::ptrdiff_t>(top) * size.x * 4,
                    blocks.get() + top / Side * rowBytes);
    }
    return blocks;
}

}  // namespace Engine::Blocks

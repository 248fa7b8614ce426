/*
 * Builds the smaller sizes of a picture while its rows arrive from the top down. `MipmapsOfPng`
 * takes each row from a `PngReader`, premultiplies it, so that clear pixels add no colour to the
 * means, and gives it to `MipmapRows`. There each pair of rows at one level is averaged into a row
 * for the next, down to the smallest level. `Finish` hands over the kept levels, so it must come
 * after the last row.
 */
#include "engine/render/Mipmaps.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <stdexcept>
#include <utility>

#include "engine/render/PngReader.h"

namespace Engine {
namespace {

/// Smaller mipmaps would mix a sprite with its neighbours in the atlas: the gutter between them is 8 pixels.
constexpr int SmallestMipmap = 3;

constexpr int Channels = 4;

std::size_t RowBytes(glm::ivec2 size) {
    return static_cast<std::size_t>(size.x) * Channels;
}

}  // namespace

int SmallestMipmapOf(glm::ivec2 size) {
    // An empty size counts as one pixel, because a bit width of 0 would give -1 halvings.
    const auto shorterSide = static_cast<unsigned>(std::max(std::min(size.x, size.y), 1));
    // A shorter side of 6 has a bit width of 3, which allows two halvings, to 3 and 1; a third
    // would leave no pixels.
    return std::min(SmallestMipmap, static_cast<int>(std::bit_width(shorterSide)) - 1);
}

void Premultiply(std::uint8_t* pixels, int width, int height, int pitch) {
    // SDL premultiplies ARGB8888 only, but cares for nothing except that alpha is the top byte, as in RGBA32.
    static_assert(std::endian::native == std::endian::little);
    SDL_PremultiplyAlpha(width, height, SDL_PIXELFORMAT_ARGB8888, pixels, pitch, SDL_PIXELFORMAT_ARGB8888, pixels,
                         pitch);
}

MipmapRows::MipmapRows(glm::ivec2 size, int smallestMipmap, int firstMipmap) {
    for (int level = 0; level <= smallestMipmap; ++level) {
        Level& mipmap = levels.emplace_back();
        mipmap.size = size / (1 << level);
        const std::size_t rowBytes = RowBytes(mipmap.size);
        if (level >= firstMipmap)
            mipmap.kept = std::make_shared_for_overwrite<std::uint8_t[]>(rowBytes * mipmap.size.y);
        if (level < smallestMipmap) {
            mipmap.waiting.resize(rowBytes);
            mipmap.halved.resize(static_cast<std::size_t>(mipmap.size.x / 2) * Channels);
        }
    }
}

std::vector<Mipmap> MipmapRows::Finish() {
    std::vector<Mipmap> kept;
    for (Level& mipmap : levels) {
        if (mipmap.kept) kept.push_back({mipmap.size, std::move(mipmap.kept)});
    }
    return kept;
}

void MipmapRows::Add(std::size_t level, const std::uint8_t* row) {
    Level& mipmap = levels[level];
    const std::size_t rowBytes = RowBytes(mipmap.size);
    if (mipmap.kept) std::memcpy(&mipmap.kept[mipmap.rows * rowBytes], row, rowBytes);
    ++mipmap.rows;
    if (level + 1 == levels.size()) return;
    // The flag flips with each row: the first of a pair is stored and waits, the second goes on to
    // be averaged with it. A last odd row just stays waiting.
    if (!std::exchange(mipmap.isWaiting, !mipmap.isWaiting)) {
        std::memcpy(mipmap.waiting.data(), row, rowBytes);
        return;
    }
    const std::uint8_t* above = mipmap.waiting.data();
    for (std::size_t byte = 0; byte < mipmap.halved.size(); ++byte) {
        // Finds the same channel in the left one of two source pixels. Byte 5, the green of pixel
        // 1, comes from byte 9, the green of pixel 2, and its neighbour at 13.
        const std::size_t in = byte / Channels * 2 * Channels + byte % Channels;
        // Adding 2 rounds to the nearest; four times 255 still gives 255.
        mipmap.halved[byte] =
            static_cast<std::uint8_t>((above[in] + above[in + Channels] + row[in] + row[in + Channels] + 2) / 4);
    }
    Add(level + 1, mipmap.halved.data());
}

std::optional<std::vector<Mipmap>> MipmapsOfPng(const std::filesystem::path& file, glm::ivec2 size, int smallestMipmap,
                                                int firstMipmap) {
    PngReader reader(file);
    if (!reader.ReadsRows()) return std::nullopt;
    // The row buffer below is sized from `size`, so a wider file would write past its end.
    if (reader.Size() != size) {
        throw std::runtime_error(fmt::format("The picture {} is not {}x{}", file.string(), size.x, size.y));
    }
    MipmapRows mipmaps(size, smallestMipmap, firstMipmap);
    std::vector<std::uint8_t> row(RowBytes(size));
    for (int y = 0; y < size.y; ++y) {
        reader.ReadRow(row.data());
        Premultiply(row.data(), size.x, 1, size.x * Channels);
        mipmaps.Add(row.data());
    }
    return mipmaps.Finish();
}

}  // namespace Engine

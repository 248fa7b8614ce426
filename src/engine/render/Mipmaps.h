// The halvings of a picture that a texture draws from when it is shown smaller than it is.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

/// The premultiplied RGBA pixels of a picture at one of its sizes, or the blocks that a page was baked into.
struct Mipmap {
    glm::ivec2 size{};
    std::shared_ptr<const std::uint8_t[]> pixels;
};

/// How many halvings of a picture of this size a texture draws from: a smaller one would mix a sprite with its
/// neighbours in the atlas, and none may run out of pixels.
int SmallestMipmapOf(glm::ivec2 size);

/// Premultiplies RGBA pixels by their alpha, in place.
void Premultiply(std::uint8_t* pixels, int width, int height, int pitch);

/// Mipmaps made from the rows of the full size as they come. Each pixel of the next size is the mean of four of the
/// last; a last odd row or column is left out. Those from `firstMipmap` on are kept whole; of the others, no more is
/// held than a row that waits for the next to be halved with it.
class MipmapRows {
public:
    MipmapRows(glm::ivec2 size, int smallestMipmap, int firstMipmap);

    /// The next row of the full size, premultiplied.
    void Add(const std::uint8_t* row) { Add(0, row); }
    /// The mipmaps kept, largest first.
    std::vector<Mipmap> Finish();

private:
    struct Level {
        glm::ivec2 size{};
        std::shared_ptr<std::uint8_t[]> kept;
        int rows = 0;
        std::vector<std::uint8_t> waiting;
        bool isWaiting = false;
        std::vector<std::uint8_t> halved;
    };

    void Add(std::size_t level, const std::uint8_t* row);

    std::vector<Level> levels;
};

/// The mipmaps of a PNG file from `firstMipmap` to `smallestMipmap`, premultiplied, read a row at a time. None when
/// the file is not a PNG file whose rows come one at a time. Throws, naming the file, when it is damaged, or when it is
/// not of `size`.
std::optional<std::vector<Mipmap>> MipmapsOfPng(const std::filesystem::path& file, glm::ivec2 size, int smallestMipmap,
                                                int firstMipmap);

}  // namespace Engine

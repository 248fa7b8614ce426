#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/ClearedAllocator.h"
#include "engine/core/Math.h"
#include "engine/render/BlockFile.h"
#include "engine/render/Mipmaps.h"

namespace Engine {

/// A rectangle of pixels, counted from the top left of its picture.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// What is read of a texture's file for its copy: mipmaps of pixels, or of blocks where the page was baked in a kind
/// that the copy may take.
struct FileMipmaps {
    std::optional<EBlockKind> blocks;
    std::vector<Mipmap> mipmaps;
    /// Why the blocks were not read, where they were wanted and could not be: the pixels are read instead.
    std::string fault;
};

/// A picture to draw from. It needs no graphics context: the renderer uploads it when it is first drawn.
/// Rows of pixels run from the top down; texture coordinates run from (0, 0) at the bottom left to (1, 1).
class Texture {
public:
    enum class Format {
        Rgba,   ///< Four bytes a pixel, premultiplied by alpha. Drawn with mipmaps.
        Alpha,  ///< One byte a pixel: a page of glyphs.
    };

    /// A transparent picture, to be filled by `Write`.
    Texture(int width, int height, Format format);
    /// The picture of that size in an image file, which is not read until it is prefetched or drawn.
    /// One that is never drawn much smaller than it is needs no mipmaps. `texelsPerUnit` is the least that any part
    /// of it has to a unit of the logical screen; 0 when not known, and then it is always drawn from its full size.
    Texture(int width, int height, std::filesystem::path file, bool mipmapped = true, float texelsPerUnit = 0);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    /// Grows whenever a picture that has been drawn may look different: a write, or a texture gone, whose address
    /// another may take.
    static std::uint64_t Changes();
    /// The processor time that reading the files of textures has taken so far, on every thread.
    static std::chrono::nanoseconds FileReadingTime();

    /// Decodes the bytes of a PNG or JPEG file, on any thread. Throws when they are not a picture.
    static std::shared_ptr<Texture> Decode(std::span<const char> bytes);
    /// One opaque white pixel.
    static const Texture& White();

    int Width() const { return width; }
    int Height() const { return height; }
    Format PixelFormat() const { return format; }
    /// The texture coordinates of `area`: `min` at its bottom left corner, `max` at its top right.
    Rect UvOf(PixelRect area) const;

    /// Copies pixels into `area` of a texture that has no file. `pitch` is the bytes from one source row to the next.
    void Write(PixelRect area, const std::uint8_t* source, int pitch);
    /// Every pixel of a texture that has no file.
    std::span<const std::uint8_t> Pixels() const { return pixels; }
    /// The first mipmap that still has a texel for each pixel where a unit of the screen covers `pixelsPerUnit`
    /// pixels: the larger ones would never be seen. 0 for a texture that has no file.
    int LargestMipmapNeeded(float pixelsPerUnit) const;
    /// Starts reading the file on another thread, so that the first draw need not wait for it. The mipmaps larger
    /// than `firstMipmap` are not kept. The others are read from the page's block file where it is in one of `blocks`,
    /// and else decoded from the picture.
    void Prefetch(int firstMipmap = 0, BlockKinds blocks = {}) const;
    /// Whether that has finished, and the pixels wait to be drawn.
    bool IsDecoded() const;
    /// Has the renderer free its copy, and make another if the texture is drawn again.
    void Unload() const { lifetime = std::make_shared<char>(); }

private:
    friend class TextureCache;

    /// Hands over the file's mipmaps from `firstMipmap` on, as `Prefetch` reads them, and keeps no copy. Throws, naming
    /// the file, when it cannot be decoded.
    FileMipmaps TakeFileMipmaps(int firstMipmap, BlockKinds blocks) const;

    int width;
    int height;
    Format format;
    /// How many halvings of the picture are drawn from.
    int smallestMipmap;
    float texelsPerUnit = 0;
    std::vector<std::uint8_t, ClearedAllocator<std::uint8_t>> pixels;
    std::filesystem::path file;
    mutable std::future<FileMipmaps> decoding;
    /// The first mipmap that `decoding` keeps, and the kinds of blocks that it may read.
    mutable int decodedFrom = 0;
    mutable BlockKinds decodedBlocks;
    /// The rows written since the last upload.
    mutable int dirtyTop = 0;
    mutable int dirtyBottom = 0;
    /// Expires with the texture, which tells the renderer to free its copy.
    mutable std::shared_ptr<char> lifetime = std::make_shared<char>();
};

}  // namespace Engine

#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/Texture.h"

namespace Engine {

/// A kind of block that the driver samples, and its name for it: 0 where it has none.
struct BlockFormat {
    EBlockKind kind;
    unsigned name;
};

/// The graphics context's copies of textures: made at first use, kept up to date, and freed with their originals.
class TextureCache {
public:
    /// `blendMipmaps` smooths the step from one mipmap to the next, at twice the cost of a sample. In a window smaller
    /// than the full size, a page whose blocks are in one of `blockFormats` is copied from its block file, in a quarter
    /// of the memory of its pixels.
    TextureCache(bool blendMipmaps, std::vector<BlockFormat> blockFormats)
        : blendMipmaps(blendMipmaps), blockFormats(std::move(blockFormats)) {}
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;
    ~TextureCache();

    /// Pixels to a unit of the logical screen, on the surface drawn to: no texture keeps mipmaps larger than that
    /// needs. It applies to the copies made from then on.
    void SetPixelsPerUnit(float pixels) { pixelsPerUnit = pixels; }
    /// The formats of blocks that the copies made from then on may take: with none, every page is copied from its
    /// pixels, at the same sizes.
    void OfferBlocks(std::vector<BlockFormat> formats) { blockFormats = std::move(formats); }
    /// What the copies take, all mipmaps counted.
    std::int64_t Bytes() const { return bytes; }
    /// The most that they have taken at once.
    std::int64_t PeakBytes() const { return peakBytes; }

    /// Binds `texture` to a texture unit. One whose file is broken is reported once and draws as nothing.
    void Bind(int unit, const Texture& texture);
    /// Frees the copies of textures that are gone. Call it before each frame, since their addresses may be in use
    /// again.
    void Sweep();

    /// Starts decoding a texture's file on another thread, at the size and in the form that the copy will need.
    void Prefetch(const Texture& texture) const;
    /// Queues a texture that has a file, and that outlives the cache, to be copied ahead of its first use.
    void Preload(const Texture& texture) { preloads.push_back(&texture); }
    /// Does one frame's share of that. While one texture is copied, another thread decodes the next.
    void ContinuePreloading();

private:
    struct Copy {
        unsigned name = 0;
        std::weak_ptr<void> original;
        /// What is still to be copied of a file: these mipmaps, less the first rows of the last one.
        std::vector<Mipmap> missing;
        int rowsCopied = 0;
        /// The format of its blocks, or 0 for pixels.
        unsigned blockFormat = 0;
        std::int64_t bytes = 0;
    };

    /// Binds the texture's copy, which is made if need be but may still miss pixels.
    Copy& Open(const Texture& texture);
    /// Fills a new copy's storage from the texture's pixels, or its file read in one of `blocks`.
    void Make(Copy& copy, const Texture& texture, BlockKinds blocks);
    /// Reports `fault`, and makes the copy again from the file's pixels.
    void MakeFromPixels(Copy& copy, const Texture& texture, std::string_view fault);
    /// The kinds of blocks that a copy of the texture may take here.
    BlockKinds BlocksFor(const Texture& texture) const;
    /// The driver's name for blocks of `kind`, or 0 when it has none.
    unsigned FormatOf(EBlockKind kind) const;
    void SetSampling(const Texture& texture, int smallestMipmap) const;
    static void UploadRows(const Texture& texture, int top, int bottom);
    /// Copies up to `mostPixels` of what the copy misses, and keeps it bound. Gives the error of the driver if it
    /// refused blocks, and else 0.
    static unsigned UploadMissing(Copy& copy, int mostPixels);
    /// Does that, and makes the copy from pixels if the driver refused its blocks.
    void Fill(Copy& copy, const Texture& texture, int mostPixels);

    void Count(std::int64_t change);

    bool blendMipmaps;
    std::vector<BlockFormat> blockFormats;
    float pixelsPerUnit = 0;
    std::int64_t bytes = 0;
    std::int64_t peakBytes = 0;
    std::unordered_map<const Texture*, Copy> copies;
    std::deque<const Texture*> preloads;
};

}  // namespace Engine

#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/Texture.h"

namespace Engine {

/// The graphics context's copies of textures: made at first use, kept up to date, and freed with their originals.
class TextureCache {
public:
    /// `blendMipmaps` smooths the step from one mipmap to the next, at twice the cost of a sample. With `compress`,
    /// a picture in a window smaller than the full size is kept in blocks (`Blocks.h`), a quarter of its memory.
    TextureCache(bool blendMipmaps, bool compress) : blendMipmaps(blendMipmaps), compress(compress) {}
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;
    ~TextureCache();

    /// Pixels to a unit of the logical screen, on the surface drawn to: no texture keeps mipmaps larger than that
    /// needs. It applies to the copies made from then on.
    void SetPixelsPerUnit(float pixels) { pixelsPerUnit = pixels; }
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
    /// Does one frame's share of that. While one texture is copied, another thread decodes the next. A copy made in
    /// another form than this window keeps is made again, once it has been decoded in that form.
    void ContinuePreloading();

private:
    struct Copy {
        unsigned name = 0;
        std::weak_ptr<void> original;
        /// What is still to be copied of a file: these mipmaps, less the first rows of the last one.
        std::vector<Mipmap> missing;
        int rowsCopied = 0;
        bool compressed = false;
        std::int64_t bytes = 0;
    };

    /// Binds the texture's copy, which is made if need be but may still miss pixels.
    Copy& Open(const Texture& texture);
    /// Swaps in the copies that are ready to be made again in the form that this window keeps.
    void FinishRemakes();
    bool Compresses(const Texture& texture) const;
    void SetSampling(const Texture& texture, int smallestMipmap) const;
    static void UploadRows(const Texture& texture, int top, int bottom);
    static void UploadMissing(Copy& copy, int mostPixels);

    void Count(std::int64_t change);

    bool blendMipmaps;
    bool compress;
    float pixelsPerUnit = 0;
    std::int64_t bytes = 0;
    std::int64_t peakBytes = 0;
    std::unordered_map<const Texture*, Copy> copies;
    std::deque<const Texture*> preloads;
    /// Textures whose copies are in another form than this window keeps, while they are decoded again in it.
    std::vector<const Texture*> remakes;
};

}  // namespace Engine

#pragma once

#include <memory>
#include <unordered_map>

namespace Engine {

class Texture;

/// The graphics context's copies of textures: made at first use, kept up to date, and freed with their originals.
class TextureCache {
public:
    /// `blendMipmaps` smooths the step from one mipmap to the next, at twice the cost of a sample.
    explicit TextureCache(bool blendMipmaps) : blendMipmaps(blendMipmaps) {}
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;
    ~TextureCache();

    /// Binds `texture` to a texture unit. One whose file is broken is reported once and draws as nothing.
    void Bind(int unit, const Texture& texture);
    /// Frees the copies of textures that are gone. Call it before each frame, since their addresses may be in use
    /// again.
    void Sweep();

private:
    struct Copy {
        unsigned name = 0;
        std::weak_ptr<void> original;
    };

    void Upload(const Texture& texture) const;

    bool blendMipmaps;
    std::unordered_map<const Texture*, Copy> copies;
};

}  // namespace Engine

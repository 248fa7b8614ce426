#include "engine/render/TextureCache.h"

#include <GLES3/gl3.h>

#include "engine/core/Debug.h"
#include "engine/render/Texture.h"

namespace Engine {
namespace {

/// Smaller mipmaps would mix a sprite with its neighbours in the atlas.
constexpr GLint SmallestMipmap = 3;

bool IsRgba(const Texture& texture) {
    return texture.PixelFormat() == Texture::Format::Rgba;
}

/// Copies the rows from `top` up to `bottom` of the whole picture `pixels` into the bound texture.
void UploadRows(const Texture& texture, const void* pixels, int top, int bottom) {
    const std::ptrdiff_t pitch = texture.Width() * (IsRgba(texture) ? 4 : 1);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, texture.Width(), bottom - top, IsRgba(texture) ? GL_RGBA : GL_RED,
                    GL_UNSIGNED_BYTE, static_cast<const std::uint8_t*>(pixels) + top * pitch);
    if (IsRgba(texture)) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
}

}  // namespace

TextureCache::~TextureCache() {
    for (const auto& [texture, copy] : copies) {
        glDeleteTextures(1, &copy.name);
    }
}

void TextureCache::Bind(int unit, const Texture& texture) {
    const auto [entry, isNew] = copies.try_emplace(&texture);
    auto& copy = entry->second;
    if (isNew) {
        glGenTextures(1, &copy.name);
        copy.original = texture.lifetime;
    }
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, copy.name);
    if (isNew) {
        Upload(texture);
    } else if (texture.dirtyTop != texture.dirtyBottom) {
        UploadRows(texture, texture.pixels.data(), texture.dirtyTop, texture.dirtyBottom);
    }
    texture.dirtyTop = texture.dirtyBottom = 0;
}

void TextureCache::Sweep() {
    std::erase_if(copies, [](const auto& entry) {
        const bool gone = entry.second.original.expired();
        if (gone) {
            glDeleteTextures(1, &entry.second.name);
        }
        return gone;
    });
}

void TextureCache::Upload(const Texture& texture) const {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (IsRgba(texture)) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, SmallestMipmap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                        blendMipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST);
    } else {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
        }
    }
    glTexImage2D(GL_TEXTURE_2D, 0, IsRgba(texture) ? GL_RGBA8 : GL_R8, texture.width, texture.height, 0,
                 IsRgba(texture) ? GL_RGBA : GL_RED, GL_UNSIGNED_BYTE, nullptr);
    if (texture.file.empty()) {
        UploadRows(texture, texture.pixels.data(), 0, texture.height);
        return;
    }
    try {
        UploadRows(texture, texture.TakeFilePixels().get(), 0, texture.height);
    } catch (const std::exception& error) {
        Debug::LogError(error.what());
        constexpr std::uint32_t Transparent = 0;
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &Transparent);
    }
}

}  // namespace Engine

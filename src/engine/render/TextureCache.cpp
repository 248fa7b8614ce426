#include "engine/render/TextureCache.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <limits>

#include "engine/core/Debug.h"
#include "engine/render/Blocks.h"

namespace Engine {
namespace {

/// Two or three milliseconds of copying.
constexpr int PreloadedPixelsPerFrame = 1 << 21;

bool IsRgba(const Texture& texture) {
    return texture.PixelFormat() == Texture::Format::Rgba;
}

/// GL_COMPRESSED_RGBA_S3TC_DXT5_EXT, in the layout of `Blocks`.
constexpr GLenum BlockFormat = 0x83F3;

/// The art is drawn for one pixel to a unit of the screen: a window of that size sees every detail.
constexpr float FullSize = 1;

/// Copies the rows from `top` up to `bottom` of the whole picture `pixels` into a mipmap of the bound texture.
void CopyRows(int level, bool rgba, int width, const std::uint8_t* pixels, int top, int bottom) {
    const std::ptrdiff_t pitch = std::ptrdiff_t{width} * (rgba ? 4 : 1);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, level, 0, top, width, bottom - top, rgba ? GL_RGBA : GL_RED, GL_UNSIGNED_BYTE,
                    pixels + top * pitch);
}

/// The same for a picture in blocks. `top` is on a row of blocks, and so is `bottom` unless it is the last row.
void CopyBlockRows(int level, int width, const std::uint8_t* blocks, int top, int bottom) {
    const std::size_t skipped = Blocks::BytesOf({width, top});
    glCompressedTexSubImage2D(GL_TEXTURE_2D, level, 0, top, width, bottom - top, BlockFormat,
                              static_cast<GLsizei>(Blocks::BytesOf({width, bottom - top})), blocks + skipped);
}

}  // namespace

TextureCache::~TextureCache() {
    for (const auto& [texture, copy] : copies) {
        glDeleteTextures(1, &copy.name);
    }
}

void TextureCache::Bind(int unit, const Texture& texture) {
    glActiveTexture(GL_TEXTURE0 + unit);
    UploadMissing(Open(texture), std::numeric_limits<int>::max());
    if (texture.dirtyTop != texture.dirtyBottom) UploadRows(texture, texture.dirtyTop, texture.dirtyBottom);
}

void TextureCache::Sweep() {
    std::erase_if(copies, [this](const auto& entry) {
        const bool gone = entry.second.original.expired();
        if (gone) {
            glDeleteTextures(1, &entry.second.name);
            Count(-entry.second.bytes);
            std::erase(remakes, entry.first);
        }
        return gone;
    });
}

void TextureCache::Prefetch(const Texture& texture) const {
    const int firstMipmap = texture.LargestMipmapNeeded(pixelsPerUnit);
    texture.Prefetch(firstMipmap, Compresses(texture));
}

void TextureCache::ContinuePreloading() {
    FinishRemakes();
    if (preloads.empty()) return;
    const Texture& texture = *preloads.front();
    if (!copies.contains(&texture) && !texture.IsDecoded()) return Prefetch(texture);
    if (preloads.size() > 1 && !copies.contains(preloads[1])) Prefetch(*preloads[1]);

    Copy& copy = Open(texture);
    UploadMissing(copy, PreloadedPixelsPerFrame);
    if (copy.missing.empty()) preloads.pop_front();
}

TextureCache::Copy& TextureCache::Open(const Texture& texture) {
    const auto [entry, isNew] = copies.try_emplace(&texture);
    Copy& copy = entry->second;
    if (isNew) glGenTextures(1, &copy.name);
    glBindTexture(GL_TEXTURE_2D, copy.name);
    if (!isNew) return copy;

    copy.original = texture.lifetime;
    const int firstMipmap = texture.LargestMipmapNeeded(pixelsPerUnit);
    SetSampling(texture, texture.smallestMipmap - firstMipmap);
    // A file that was decoded before the window's size was known is drawn in the form that it was decoded in, until
    // it has been decoded again in the form that this window keeps.
    const bool compresses = Compresses(texture);
    const bool decodedAhead = texture.decoding.valid() && texture.decodedFrom <= firstMipmap;
    copy.compressed = decodedAhead ? texture.decodedCompressed : compresses;
    try {
        if (!texture.file.empty()) copy.missing = texture.TakeFilePixels(firstMipmap, copy.compressed);
    } catch (const std::exception& error) {
        Debug::LogError(error.what());
        constexpr std::uint32_t Transparent = 0;
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &Transparent);
        return copy;
    }
    if (copy.compressed != compresses) remakes.push_back(&texture);
    // Texture coordinates run over the whole picture at every size, so a copy that starts from a smaller mipmap is
    // drawn just as the whole one would be.
    const int levels = texture.smallestMipmap - firstMipmap + 1;
    const glm::ivec2 size = glm::ivec2(texture.width, texture.height) / (1 << firstMipmap);
    const GLenum format = copy.compressed ? BlockFormat : IsRgba(texture) ? GL_RGBA8 : GL_R8;
    glTexStorage2D(GL_TEXTURE_2D, levels, format, size.x, size.y);
    for (int level = 0; level < levels; ++level) {
        const glm::ivec2 mipmap = size / (1 << level);
        copy.bytes += copy.compressed ? static_cast<std::int64_t>(Blocks::BytesOf(mipmap))
                                      : std::int64_t{mipmap.x} * mipmap.y * (IsRgba(texture) ? 4 : 1);
    }
    Count(copy.bytes);
    if (texture.file.empty()) UploadRows(texture, 0, texture.height);
    return copy;
}

void TextureCache::FinishRemakes() {
    // Opening a copy may queue another remake, if the window has changed its size since.
    for (std::size_t i = 0; i < remakes.size();) {
        const Texture& texture = *remakes[i];
        // Decoding starts only after the first frame, which it would hold up.
        if (!texture.decoding.valid()) Prefetch(texture);
        if (!texture.IsDecoded()) {
            ++i;
            continue;
        }
        remakes.erase(remakes.begin() + static_cast<std::ptrdiff_t>(i));
        const auto old = copies.find(&texture);
        glDeleteTextures(1, &old->second.name);
        Count(-old->second.bytes);
        copies.erase(old);
        UploadMissing(Open(texture), std::numeric_limits<int>::max());
    }
}

/// A window smaller than the full size draws nothing larger than the art was made to be seen, and what the blocks lose
/// is too small to see there. A window of the full size keeps every detail.
bool TextureCache::Compresses(const Texture& texture) const {
    return compress && !texture.file.empty() && pixelsPerUnit > 0 && pixelsPerUnit < FullSize;
}

void TextureCache::SetSampling(const Texture& texture, int smallestMipmap) const {
    const GLint mipmapFilter = blendMipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, smallestMipmap > 0 ? mipmapFilter : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (IsRgba(texture)) return;
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
        glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    }
}

void TextureCache::UploadRows(const Texture& texture, int top, int bottom) {
    CopyRows(0, IsRgba(texture), texture.width, texture.pixels.data(), top, bottom);
    if (texture.smallestMipmap > 0) glGenerateMipmap(GL_TEXTURE_2D);
    texture.dirtyTop = texture.dirtyBottom = 0;
}

void TextureCache::UploadMissing(Copy& copy, int mostPixels) {
    while (!copy.missing.empty() && mostPixels > 0) {
        const auto& [size, pixels] = copy.missing.back();
        const int rowsLeft = size.y - copy.rowsCopied;
        int rows = std::min(rowsLeft, mostPixels / size.x);
        const int level = static_cast<int>(copy.missing.size()) - 1;
        if (copy.compressed) {
            if (rows < rowsLeft) rows = std::min(std::max(rows / Blocks::Side, 1) * Blocks::Side, rowsLeft);
            CopyBlockRows(level, size.x, pixels.get(), copy.rowsCopied, copy.rowsCopied + rows);
        } else {
            CopyRows(level, true, size.x, pixels.get(), copy.rowsCopied, copy.rowsCopied + rows);
        }
        copy.rowsCopied += rows;
        mostPixels -= rows * size.x;
        if (copy.rowsCopied < size.y) return;
        copy.missing.pop_back();
        copy.rowsCopied = 0;
    }
}

void TextureCache::Count(std::int64_t change) {
    bytes += change;
    peakBytes = std::max(peakBytes, bytes);
}

}  // namespace Engine

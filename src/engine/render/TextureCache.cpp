#include "engine/render/TextureCache.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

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
void CopyBlockRows(int level, GLenum format, int width, const std::uint8_t* blocks, int top, int bottom) {
    const std::size_t skipped = Blocks::BytesOf({width, top});
    glCompressedTexSubImage2D(GL_TEXTURE_2D, level, 0, top, width, bottom - top, format,
                              static_cast<GLsizei>(Blocks::BytesOf({width, bottom - top})), blocks + skipped);
}

std::string Refusal(const std::filesystem::path& file, unsigned error) {
    return fmt::format("The driver refused the blocks of {} (error {:#x})", file.string(), error);
}

/// Forgets the errors of earlier calls, so that the next check sees those of the calls after it.
void ForgetErrors() {
    while (glGetError() != GL_NO_ERROR) {
    }
}

}  // namespace

TextureCache::~TextureCache() {
    for (const auto& [texture, copy] : copies) {
        glDeleteTextures(1, &copy.name);
    }
}

void TextureCache::Bind(int unit, const Texture& texture) {
    glActiveTexture(GL_TEXTURE0 + unit);
    Fill(Open(texture), texture, std::numeric_limits<int>::max());
    if (texture.dirtyTop != texture.dirtyBottom) UploadRows(texture, texture.dirtyTop, texture.dirtyBottom);
}

void TextureCache::Sweep() {
    std::erase_if(copies, [this](const auto& entry) {
        const bool gone = entry.second.original.expired();
        if (gone) {
            glDeleteTextures(1, &entry.second.name);
            Count(-entry.second.bytes);
        }
        return gone;
    });
}

void TextureCache::Prefetch(const Texture& texture) const {
    texture.Prefetch(texture.LargestMipmapNeeded(pixelsPerUnit), BlocksFor(texture));
}

void TextureCache::ContinuePreloading() {
    if (preloads.empty()) return;
    const Texture& texture = *preloads.front();
    if (!copies.contains(&texture) && !texture.IsDecoded()) return Prefetch(texture);
    if (preloads.size() > 1 && !copies.contains(preloads[1])) Prefetch(*preloads[1]);

    Copy& copy = Open(texture);
    Fill(copy, texture, PreloadedPixelsPerFrame);
    if (copy.missing.empty()) preloads.pop_front();
}

TextureCache::Copy& TextureCache::Open(const Texture& texture) {
    const auto [entry, isNew] = copies.try_emplace(&texture);
    Copy& copy = entry->second;
    if (isNew) glGenTextures(1, &copy.name);
    glBindTexture(GL_TEXTURE_2D, copy.name);
    if (isNew) {
        copy.original = texture.lifetime;
        Make(copy, texture, BlocksFor(texture));
    }
    return copy;
}

void TextureCache::Make(Copy& copy, const Texture& texture, BlockKinds blocks) {
    const int firstMipmap = texture.LargestMipmapNeeded(pixelsPerUnit);
    SetSampling(texture, texture.smallestMipmap - firstMipmap);
    if (!texture.file.empty()) {
        try {
            FileMipmaps read = texture.TakeFileMipmaps(firstMipmap, blocks);
            if (!read.fault.empty()) Debug::LogError(fmt::format("{}: it is drawn from its picture", read.fault));
            if (read.blocks) {
                // Blocks handed over as pixels would be drawn as noise.
                copy.blockFormat = FormatOf(*read.blocks);
                if (!copy.blockFormat) {
                    return MakeFromPixels(copy, texture,
                                          fmt::format("The driver has no format for the blocks of {}",
                                                      BlockFileOf(texture.file).string()));
                }
            }
            copy.missing = std::move(read.mipmaps);
        } catch (const std::exception& error) {
            Debug::LogError(error.what());
            constexpr std::uint32_t Transparent = 0;
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &Transparent);
            return;
        }
    }
    // Texture coordinates run over the whole picture at every size, so a copy that starts from a smaller mipmap is
    // drawn just as the whole one would be.
    const int levels = texture.smallestMipmap - firstMipmap + 1;
    const glm::ivec2 size = glm::ivec2(texture.width, texture.height) / (1 << firstMipmap);
    if (copy.blockFormat) ForgetErrors();
    glTexStorage2D(GL_TEXTURE_2D, levels,
                   copy.blockFormat  ? copy.blockFormat
                   : IsRgba(texture) ? GL_RGBA8
                                     : GL_R8,
                   size.x, size.y);
    if (copy.blockFormat) {
        if (const GLenum error = glGetError(); error != GL_NO_ERROR)
            return MakeFromPixels(copy, texture, Refusal(texture.file, error));
    }
    for (int level = 0; level < levels; ++level) {
        const glm::ivec2 mipmap = size / (1 << level);
        copy.bytes += copy.blockFormat ? static_cast<std::int64_t>(Blocks::BytesOf(mipmap))
                                       : std::int64_t{mipmap.x} * mipmap.y * (IsRgba(texture) ? 4 : 1);
    }
    Count(copy.bytes);
    if (texture.file.empty()) UploadRows(texture, 0, texture.height);
}

void TextureCache::MakeFromPixels(Copy& copy, const Texture& texture, std::string_view fault) {
    Debug::LogError(fmt::format("{}: it is drawn from its picture", fault));
    glDeleteTextures(1, &copy.name);
    glGenTextures(1, &copy.name);
    glBindTexture(GL_TEXTURE_2D, copy.name);
    Count(-copy.bytes);
    copy = {.name = copy.name, .original = copy.original};
    Make(copy, texture, {});
}

void TextureCache::Fill(Copy& copy, const Texture& texture, int mostPixels) {
    if (const unsigned error = UploadMissing(copy, mostPixels)) {
        MakeFromPixels(copy, texture, Refusal(texture.file, error));
        UploadMissing(copy, mostPixels);
    }
}

unsigned TextureCache::FormatOf(EBlockKind kind) const {
    const auto format = std::ranges::find(blockFormats, kind, &BlockFormat::kind);
    return format != blockFormats.end() ? format->name : 0;
}

/// A window smaller than the full size draws nothing larger than the art was made to be seen, and what the blocks lose
/// is too small to see there. A window of the full size keeps every detail.
BlockKinds TextureCache::BlocksFor(const Texture& texture) const {
    BlockKinds kinds;
    if (texture.file.empty() || pixelsPerUnit <= 0 || pixelsPerUnit >= FullSize) return kinds;
    for (const auto& format : blockFormats) kinds.Add(format.kind);
    return kinds;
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

unsigned TextureCache::UploadMissing(Copy& copy, int mostPixels) {
    if (copy.missing.empty()) return GL_NO_ERROR;
    const bool inBlocks = copy.blockFormat != 0;
    if (inBlocks) ForgetErrors();
    while (!copy.missing.empty() && mostPixels > 0) {
        const auto& [size, pixels] = copy.missing.back();
        const int rowsLeft = size.y - copy.rowsCopied;
        int rows = std::min(rowsLeft, mostPixels / size.x);
        const int level = static_cast<int>(copy.missing.size()) - 1;
        if (inBlocks) {
            if (rows < rowsLeft) rows = std::min(std::max(rows / Blocks::Side, 1) * Blocks::Side, rowsLeft);
            CopyBlockRows(level, copy.blockFormat, size.x, pixels.get(), copy.rowsCopied, copy.rowsCopied + rows);
        } else {
            CopyRows(level, true, size.x, pixels.get(), copy.rowsCopied, copy.rowsCopied + rows);
        }
        copy.rowsCopied += rows;
        mostPixels -= rows * size.x;
        if (copy.rowsCopied < size.y) break;
        copy.missing.pop_back();
        copy.rowsCopied = 0;
    }
    return inBlocks ? glGetError() : GL_NO_ERROR;
}

void TextureCache::Count(std::int64_t change) {
    bytes += change;
    peakBytes = std::max(peakBytes, bytes);
}

}  // namespace Engine

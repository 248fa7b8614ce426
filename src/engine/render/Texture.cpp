/*
 * Keeps pictures in memory, or the path of their file, and turns files into premultiplied mipmaps
 * for the renderer's copy. `Prefetch` starts `ReadFile` on another thread, and `TakeFileMipmaps`
 * collects the result or reads afresh on the calling thread when that result does not serve. A
 * read tries the page's block file first where blocks are accepted, and falls back on the picture.
 * The pending read and its two settings have no lock, so calls that use them on one texture must
 * not overlap; the counters shared by all textures are atomic.
 */
#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <ctime>
#include <stdexcept>
#include <utility>

#include "engine/render/Blocks.h"

namespace Engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// Pictures are decoded, and may be freed, on other threads.
std::atomic<std::uint64_t> changes = 0;
std::atomic<std::int64_t> fileReadingNanoseconds = 0;

// Processor time of the calling thread: waiting for the disk does not count, and two readings can
// be compared only when both come from the same thread.
std::chrono::nanoseconds ThreadTime() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

int BytesPerPixel(Texture::Format format) {
    return format == Texture::Format::Rgba ? 4 : 1;
}

/// Null when `source` is not a picture.
Surface LoadPremultiplied(SDL_RWops* source) {
    // The decoders would otherwise be set up by whichever threads come first, with no lock.
    [[maybe_unused]] static const int decoders = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    // `SDL_TRUE` has the loader close `source`, whether or not it succeeds. A null source is
    // passed over, which leaves SDL's error from opening it for the caller to report.
    Surface surface(source ? IMG_Load_RW(source, SDL_TRUE) : nullptr, SDL_FreeSurface);
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        // The converted surface is made before `reset` frees the old one. If the conversion fails,
        // the surface becomes null and counts as unreadable.
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (surface) Premultiply(static_cast<std::uint8_t*>(surface->pixels), surface->w, surface->h, surface->pitch);
    return surface;
}

std::vector<Mipmap> DecodePixels(const std::filesystem::path& file, glm::ivec2 size, int smallestMipmap,
                                 int firstMipmap) {
    // A PNG file is read a row at a time, so that only what is kept of it is ever whole.
    if (auto mipmaps = MipmapsOfPng(file, size, smallestMipmap, firstMipmap)) return *std::move(mipmaps);
    const Surface surface = LoadPremultiplied(SDL_RWFromFile(file.c_str(), "rb"));
    if (!surface) {
        throw std::runtime_error(fmt::format("Cannot read the picture {}: {}", file.string(), SDL_GetError()));
    }
    // Texture coordinates and the sizes of the mipmaps are worked out from the declared size, so a
    // picture of another size cannot stand in for it.
    if (glm::ivec2(surface->w, surface->h) != size) {
        throw std::runtime_error(fmt::format("The picture {} is not {}x{}", file.string(), size.x, size.y));
    }
    MipmapRows mipmaps(size, smallestMipmap, firstMipmap);
    for (int y = 0; y < size.y; ++y) {
        // Steps by `pitch`, since a surface may pad its rows beyond four bytes a pixel.
        mipmaps.Add(static_cast<const std::uint8_t*>(surface->pixels) +
                    static_cast<std::ptrdiff_t>(y) * surface->pitch);
    }
    return mipmaps.Finish();
}

/// The mipmaps in the page's block file, or none when its blocks are of another kind than `wanted`. Throws, naming the
/// file, when it cannot be read or was baked from another picture than one of `size`.
std::optional<FileMipmaps> ReadBlocks(const std::filesystem::path& file, glm::ivec2 size, int smallestMipmap,
                                      int firstMipmap, BlockKinds wanted) {
    BlockFileReader reader(file);
    const BlockFileHeader& header = reader.Header();
    // Tested before the size, because blocks of another kind are no fault: the caller goes on to
    // the picture without a message.
    if (!wanted.Has(header.kind)) return std::nullopt;
    // `smallestMipmap` counts halvings, and the full size comes on top: 3 halvings make 4 mipmaps.
    if (header.size != size || header.mipmaps != smallestMipmap + 1) {
        throw std::runtime_error(fmt::format("The blocks in {} are {}x{} in {} mipmaps, not {}x{} in {}", file.string(),
                                             header.size.x, header.size.y, header.mipmaps, size.x, size.y,
                                             smallestMipmap + 1));
    }
    FileMipmaps read{.blocks = header.kind};
    reader.Seek(firstMipmap);
    for (int level = firstMipmap; level <= smallestMipmap; ++level) {
        const glm::ivec2 mipmap = reader.SizeOf(level);
        const std::size_t rowBytes = BlockRowBytes(header.kind, mipmap.x);
        // Left uninitialised, as the loop below fills it row by row. `top` advances by the pixel
        // rows in one row of blocks, so a height that is no multiple of `Blocks::Side` still gets
        // its last, partial row.
        auto blocks = std::make_shared_for_overwrite<std::uint8_t[]>(BlockBytes(header.kind, mipmap));
        if (level > firstMipmap) reader.Seek(level);
        for (int top = 0; top < mipmap.y; top += Blocks::Side) {
            reader.ReadRow(blocks.get() + static_cast<std::size_t>(top / Blocks::Side) * rowBytes);
        }
        read.mipmaps.push_back({mipmap, std::move(blocks)});
    }
    return read;
}

FileMipmaps ReadFileOrPicture(const std::filesystem::path& file, glm::ivec2 size, int smallestMipmap, int firstMipmap,
                              BlockKinds blocks) {
    FileMipmaps read;
    if (!blocks.IsEmpty()) {
        try {
            if (auto inBlocks = ReadBlocks(BlockFileOf(file), size, smallestMipmap, firstMipmap, blocks)) {
                return *std::move(inBlocks);
            }
        } catch (const std::exception& error) {
            // Kept beside the pixels that are decoded next, so that the caller can report why it
            // got no blocks. `read.blocks` stays unset, which marks the mipmaps as pixels.
            read.fault = error.what();
        }
    }
    read.mipmaps = DecodePixels(file, size, smallestMipmap, firstMipmap);
    return read;
}

FileMipmaps ReadFile(const std::filesystem::path& file, glm::ivec2 size, int smallestMipmap, int firstMipmap,
                     BlockKinds blocks) {
    // Counted when it throws too.
    struct Charge {
        std::chrono::nanoseconds started = ThreadTime();
        // Runs as `ReadFile` is left, by return or by exception, on the thread that took
        // `started`.
        ~Charge() { fileReadingNanoseconds += (ThreadTime() - started).count(); }
    } charge;
    return ReadFileOrPicture(file, size, smallestMipmap, firstMipmap, blocks);
}

}  // namespace

// Only RGBA pictures get mipmaps. The cast widens the product before it can overflow an `int`.
Texture::Texture(int width, int height, Format format)
    : width(width),
      height(height),
      format(format),
      smallestMipmap(format == Format::Rgba ? SmallestMipmapOf({width, height}) : 0),
      pixels(static_cast<std::size_t>(width) * height * BytesPerPixel(format)) {}

// `pixels` stays empty, which is how `Write` knows to refuse a texture with a file.
Texture::Texture(int width, int height, std::filesystem::path file, bool mipmapped, float texelsPerUnit)
    : width(width),
      height(height),
      format(Format::Rgba),
      smallestMipmap(mipmapped ? SmallestMipmapOf({width, height}) : 0),
      texelsPerUnit(texelsPerUnit),
      file(std::move(file)) {}

std::shared_ptr<Texture> Texture::Decode(std::span<const char> bytes) {
    // The bytes are read in place and need to last only for this call, since `Write` copies the
    // decoded pixels into the texture.
    const auto surface = LoadPremultiplied(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
    if (!surface) {
        throw std::runtime_error(fmt::format("Cannot decode a picture: {}", SDL_GetError()));
    }
    auto texture = std::make_shared<Texture>(surface->w, surface->h, Format::Rgba);
    texture->Write({0, 0, surface->w, surface->h}, static_cast<const std::uint8_t*>(surface->pixels), surface->pitch);
    return texture;
}

Texture::~Texture() {
    ++changes;
}

std::uint64_t Texture::Changes() {
    return changes;
}

std::chrono::nanoseconds Texture::FileReadingTime() {
    return std::chrono::nanoseconds(fileReadingNanoseconds.load());
}

const Texture& Texture::White() {
    static const auto white = [] {
        auto texture = std::make_unique<Texture>(1, 1, Format::Rgba);
        // Filled directly, so no rows are marked as dirty. A new copy of a texture without a file
        // uploads all its rows anyway.
        std::ranges::fill(texture->pixels, 0xff);
        return texture;
    }();
    return *white;
}

// Flips the rows, which count from the top, into coordinates that count from the bottom. In a
// picture 100 high, an area at y 10 with height 20 runs from (100 - 10 - 20) / 100 = 0.7 to (100 -
// 10) / 100 = 0.9.
Rect Texture::UvOf(PixelRect area) const {
    const Vec2 size(width, height);
    return {Vec2(area.x, height - area.y - area.height) / size, Vec2(area.x + area.width, height - area.y) / size};
}

void Texture::Write(PixelRect area, const std::uint8_t* source, int pitch) {
    ++changes;
    if (area.width <= 0 || area.height <= 0) {
        return;
    }
    if (pixels.empty() || area.x < 0 || area.y < 0 || area.x + area.width > width || area.y + area.height > height) {
        throw std::out_of_range("A write falls outside its texture");
    }
    const std::ptrdiff_t pixelSize = BytesPerPixel(format);
    for (std::ptrdiff_t row = 0; row < area.height; ++row) {
        std::memcpy(&pixels[((area.y + row) * width + area.x) * pixelSize], source + row * pitch,
                    area.width * pixelSize);
    }
    // Equal bounds mean that nothing is dirty, and the old top must then not take part in the
    // minimum. Writing rows 10 to 20 and then 40 to 45 leaves one range, 10 to 45, with the
    // untouched rows between. The renderer sets both back to 0 after an upload.
    dirtyTop = dirtyTop == dirtyBottom ? area.y : std::min(dirtyTop, area.y);
    dirtyBottom = std::max(dirtyBottom, area.y + area.height);
}

int Texture::LargestMipmapNeeded(float pixelsPerUnit) const {
    if (file.empty() || texelsPerUnit <= 0 || pixelsPerUnit <= 0) return 0;
    // A little slack, so that a picture baked for exactly this size keeps its level.
    constexpr float Slack = 1.001F;
    // Rounds down, so that a texel is left for each pixel: 3 texels to a unit shown on 1 pixel
    // give log2(3.003) = 1.59, hence 1 halving and 1.5 texels a pixel, where 2 halvings would
    // leave 0.75. A picture shown enlarged gives a negative number, which the clamp turns into 0.
    const int halvings = static_cast<int>(std::floor(std::log2(texelsPerUnit * Slack / pixelsPerUnit)));
    return std::clamp(halvings, 0, smallestMipmap);
}

void Texture::Prefetch(int firstMipmap, BlockKinds blocks) const {
    // While a read is pending or its result has not been taken, another call does nothing, even
    // with other arguments. `decodedFrom` and `decodedBlocks` therefore keep describing the read
    // in `decoding`.
    if (!file.empty() && !decoding.valid()) {
        decodedFrom = firstMipmap;
        decodedBlocks = blocks;
        // The task gets copies of its arguments and does not touch the texture. Destroying the
        // texture waits for the task to end, as a future from `std::async` does.
        decoding = std::async(std::launch::async, ReadFile, file, glm::ivec2(width, height), smallestMipmap,
                              firstMipmap, blocks);
    }
}

bool Texture::IsDecoded() const {
    // A zero wait only asks for the state. It is false before a prefetch and again once the result
    // has been taken.
    return decoding.valid() && decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

FileMipmaps Texture::TakeFileMipmaps(int firstMipmap, BlockKinds blocks) const {
    // A read that began at a larger mipmap still serves, as it holds the smaller ones too. One
    // that began at a smaller mipmap lacks some that are wanted.
    if (!decoding.valid() || decodedFrom > firstMipmap || decodedBlocks != blocks) {
        // Read for another window; the error, if any, comes again.
        if (decoding.valid()) decoding.get();
        return ReadFile(file, {width, height}, smallestMipmap, firstMipmap, blocks);
    }
    // Waits if the task still runs, and throws again what it threw. It also leaves `decoding`
    // invalid, so that a later `Prefetch` can start a new read.
    auto read = decoding.get();
    // Drops the mipmaps larger than wanted: read from 0 and wanted from 2, the first two go.
    read.mipmaps.erase(read.mipmaps.begin(), read.mipmaps.begin() + (firstMipmap - decodedFrom));
    return read;
}

}  // namespace Engine

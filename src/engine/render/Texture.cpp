#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <utility>

#include "engine/render/Blocks.h"
#include "engine/render/PngReader.h"

namespace Engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// Pictures are decoded, and may be freed, on other threads.
std::atomic<std::uint64_t> changes = 0;

/// Smaller mipmaps would mix a sprite with its neighbours in the atlas.
constexpr int SmallestMipmap = 3;

/// For a picture that does not run out of pixels first.
int SmallestMipmapOf(int width, int height) {
    const auto shorterSide = static_cast<unsigned>(std::max(std::min(width, height), 1));
    return std::min(SmallestMipmap, static_cast<int>(std::bit_width(shorterSide)) - 1);
}

int BytesPerPixel(Texture::Format format) {
    return format == Texture::Format::Rgba ? 4 : 1;
}

/// Premultiplies RGBA pixels by their alpha, in place.
void Premultiply(std::uint8_t* pixels, int width, int height, int pitch) {
    // SDL premultiplies ARGB8888 only, but cares for nothing except that alpha is the top byte, as in RGBA32.
    static_assert(std::endian::native == std::endian::little);
    SDL_PremultiplyAlpha(width, height, SDL_PIXELFORMAT_ARGB8888, pixels, pitch, SDL_PIXELFORMAT_ARGB8888, pixels,
                         pitch);
}

/// Null when `source` is not a picture.
Surface LoadPremultiplied(SDL_RWops* source) {
    // The decoders would otherwise be set up by whichever threads come first, with no lock.
    [[maybe_unused]] static const int decoders = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    Surface surface(source ? IMG_Load_RW(source, SDL_TRUE) : nullptr, SDL_FreeSurface);
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (surface) Premultiply(static_cast<std::uint8_t*>(surface->pixels), surface->w, surface->h, surface->pitch);
    return surface;
}

/// Mipmaps made from the rows of the full size as they come. Each that is kept is kept whole as pixels, or packed a row
/// of blocks at a time; of the others, no more is held than a row that waits for the next to be halved with it.
class MipmapRows {
public:
    MipmapRows(glm::ivec2 size, int smallestMipmap, int firstMipmap, bool compressed) : compressed(compressed) {
        for (int level = 0; level <= smallestMipmap; ++level) {
            Level& mipmap = levels.emplace_back();
            mipmap.size = size / (1 << level);
            const std::size_t rowBytes = RowBytes(mipmap);
            if (level >= firstMipmap) {
                if (compressed) mipmap.band.resize(rowBytes * Blocks::Side);
                mipmap.kept = std::make_shared_for_overwrite<std::uint8_t[]>(compressed ? Blocks::BytesOf(mipmap.size)
                                                                                        : rowBytes * mipmap.size.y);
            }
            if (level < smallestMipmap) {
                mipmap.waiting.resize(rowBytes);
                mipmap.halved.resize(static_cast<std::size_t>(mipmap.size.x / 2) * Channels);
            }
        }
    }

    /// The next row of the full size, premultiplied.
    void Add(const std::uint8_t* row) { Add(0, row); }

    std::vector<Mipmap> Finish() {
        std::vector<Mipmap> kept;
        for (Level& mipmap : levels) {
            if (!mipmap.kept) continue;
            if (mipmap.bandRows > 0) Squeeze(mipmap);
            kept.push_back({mipmap.size, std::move(mipmap.kept)});
        }
        return kept;
    }

private:
    static constexpr int Channels = 4;

    struct Level {
        glm::ivec2 size{};
        std::shared_ptr<std::uint8_t[]> kept;
        int rows = 0;
        /// The rows still to be packed into blocks.
        std::vector<std::uint8_t> band;
        int bandRows = 0;
        std::vector<std::uint8_t> waiting;
        bool isWaiting = false;
        std::vector<std::uint8_t> halved;
    };

    static std::size_t RowBytes(const Level& mipmap) { return static_cast<std::size_t>(mipmap.size.x) * Channels; }

    void Add(std::size_t level, const std::uint8_t* row) {
        Level& mipmap = levels[level];
        const std::size_t rowBytes = RowBytes(mipmap);
        if (mipmap.kept && compressed) {
            std::memcpy(&mipmap.band[mipmap.bandRows * rowBytes], row, rowBytes);
            ++mipmap.bandRows;
        } else if (mipmap.kept) {
            std::memcpy(&mipmap.kept[mipmap.rows * rowBytes], row, rowBytes);
        }
        if (++mipmap.rows % Blocks::Side == 0 && mipmap.bandRows > 0) Squeeze(mipmap);
        if (level + 1 == levels.size()) return;
        // Each pixel of the next is the mean of four: a last odd row or column is left out.
        if (!std::exchange(mipmap.isWaiting, !mipmap.isWaiting)) {
            std::memcpy(mipmap.waiting.data(), row, rowBytes);
            return;
        }
        const std::uint8_t* above = mipmap.waiting.data();
        for (std::size_t byte = 0; byte < mipmap.halved.size(); ++byte) {
            const std::size_t in = byte / Channels * 2 * Channels + byte % Channels;
            mipmap.halved[byte] =
                static_cast<std::uint8_t>((above[in] + above[in + Channels] + row[in] + row[in + Channels] + 2) / 4);
        }
        Add(level + 1, mipmap.halved.data());
    }

    static void Squeeze(Level& mipmap) {
        const int top = mipmap.rows - mipmap.bandRows;
        Blocks::CompressRow(mipmap.size.x, mipmap.bandRows, mipmap.band.data(),
                            mipmap.kept.get() + top / Blocks::Side * Blocks::BytesOf({mipmap.size.x, 1}));
        mipmap.bandRows = 0;
    }

    bool compressed;
    std::vector<Level> levels;
};

std::vector<Mipmap> DecodeFile(const std::filesystem::path& file, int width, int height, int smallestMipmap,
                               int firstMipmap, bool compressed) {
    MipmapRows mipmaps({width, height}, smallestMipmap, firstMipmap, compressed);
    const auto checkSize = [&](glm::ivec2 size) {
        if (size != glm::ivec2(width, height)) {
            throw std::runtime_error(fmt::format("The picture {} is not {}x{}", file.string(), width, height));
        }
    };
    // A PNG file is read a row at a time, so that only what is kept of it is ever whole.
    if (PngReader reader(file); reader.ReadsRows()) {
        checkSize(reader.Size());
        std::vector<std::uint8_t> row(static_cast<std::size_t>(width) * 4);
        for (int y = 0; y < height; ++y) {
            reader.ReadRow(row.data());
            Premultiply(row.data(), width, 1, width * 4);
            mipmaps.Add(row.data());
        }
        return mipmaps.Finish();
    }
    const Surface surface = LoadPremultiplied(SDL_RWFromFile(file.c_str(), "rb"));
    if (!surface) {
        throw std::runtime_error(fmt::format("Cannot read the picture {}: {}", file.string(), SDL_GetError()));
    }
    checkSize({surface->w, surface->h});
    for (int y = 0; y < height; ++y) {
        mipmaps.Add(static_cast<const std::uint8_t*>(surface->pixels) +
                    static_cast<std::ptrdiff_t>(y) * surface->pitch);
    }
    return mipmaps.Finish();
}

}  // namespace

Texture::Texture(int width, int height, Format format)
    : width(width),
      height(height),
      format(format),
      smallestMipmap(format == Format::Rgba ? SmallestMipmapOf(width, height) : 0),
      pixels(static_cast<std::size_t>(width) * height * BytesPerPixel(format)) {}

Texture::Texture(int width, int height, std::filesystem::path file, bool mipmapped, float texelsPerUnit)
    : width(width),
      height(height),
      format(Format::Rgba),
      smallestMipmap(mipmapped ? SmallestMipmapOf(width, height) : 0),
      texelsPerUnit(texelsPerUnit),
      file(std::move(file)) {}

std::shared_ptr<Texture> Texture::Decode(std::span<const char> bytes) {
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

const Texture& Texture::White() {
    static const auto white = [] {
        auto texture = std::make_unique<Texture>(1, 1, Format::Rgba);
        std::ranges::fill(texture->pixels, 0xff);
        return texture;
    }();
    return *white;
}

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
    dirtyTop = dirtyTop == dirtyBottom ? area.y : std::min(dirtyTop, area.y);
    dirtyBottom = std::max(dirtyBottom, area.y + area.height);
}

int Texture::LargestMipmapNeeded(float pixelsPerUnit) const {
    if (file.empty() || texelsPerUnit <= 0 || pixelsPerUnit <= 0) return 0;
    // A little slack, so that a picture baked for exactly this size keeps its level.
    constexpr float Slack = 1.001F;
    const int halvings = static_cast<int>(std::floor(std::log2(texelsPerUnit * Slack / pixelsPerUnit)));
    return std::clamp(halvings, 0, smallestMipmap);
}

void Texture::Prefetch(int firstMipmap, bool compressed) const {
    if (!file.empty() && !decoding.valid()) {
        decodedFrom = firstMipmap;
        decodedCompressed = compressed;
        decoding =
            std::async(std::launch::async, DecodeFile, file, width, height, smallestMipmap, firstMipmap, compressed);
    }
}

bool Texture::IsDecoded() const {
    return decoding.valid() && decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

std::vector<Mipmap> Texture::TakeFilePixels(int firstMipmap, bool compressed) const {
    if (!decoding.valid() || decodedFrom > firstMipmap || decodedCompressed != compressed) {
        // Decoded for another window; the error, if any, comes again.
        if (decoding.valid()) decoding.get();
        return DecodeFile(file, width, height, smallestMipmap, firstMipmap, compressed);
    }
    auto mipmaps = decoding.get();
    mipmaps.erase(mipmaps.begin(), mipmaps.begin() + (firstMipmap - decodedFrom));
    return mipmaps;
}

}  // namespace Engine

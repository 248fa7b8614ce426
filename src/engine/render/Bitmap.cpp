/*
 * Keeps float colours in rows from the bottom up, and converts them to eight-bit pictures with the
 * top row first. Saving writes such a picture with its alpha straight. A blit resamples the source
 * to the texture's size and premultiplies it while still in floats, then uploads the bytes.
 */
#include "engine/render/Bitmap.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>

#include "engine/render/Renderer.h"

namespace Engine {
namespace {

std::uint8_t ToByte(float channel) {
    // Clamped first, since a channel above 1 would not fit a byte; 0.5 gives 127.5, which rounds
    // to 128.
    return static_cast<std::uint8_t>(std::lround(Clamp01(channel) * 255));
}

Picture ToPicture(const Bitmap& bitmap) {
    Picture picture{bitmap.Width(), bitmap.Height()};
    for (int y = bitmap.Height() - 1; y >= 0; --y) {
        for (int x = 0; x < bitmap.Width(); ++x) {
            const auto [r, g, b, a] = bitmap.At(x, y);
            picture.pixels.push_back({ToByte(r), ToByte(g), ToByte(b), ToByte(a)});
        }
    }
    return picture;
}

}  // namespace

Bitmap::Bitmap(int width, int height, const std::function<Color(int, int)>& colorAt) : width(width), height(height) {
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) pixels.push_back(colorAt(x, y));
    }
}

Color Bitmap::At(int x, int y) const {
    if (x < 0 || x >= width || y < 0 || y >= height) {
        throw std::out_of_range(fmt::format("A picture of {}x{} has no pixel ({}, {})", width, height, x, y));
    }
    return pixels[static_cast<std::size_t>(y) * width + x];
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    if (pixels.empty()) throw std::runtime_error(fmt::format("Cannot write {}: the picture is empty", file.string()));
    ToPicture(*this).SavePng(file);
}

RenderTarget::RenderTarget(int width, int height)
    : texture(std::make_shared<Texture>(width, height, Texture::Format::Rgba)) {}

void RenderTarget::Blit(const Bitmap& source) {
    const int width = texture->Width();
    const int height = texture->Height();
    const Picture premultiplied =
        ToPicture({width, height, [&](int x, int y) {
                       // Takes one source pixel, rounding down: from 4 columns to 2, x = 1 reads
                       // column 2. An empty source makes `At` throw.
                       const Color color = source.At(x * source.Width() / width, y * source.Height() / height);
                       return color * Color{color.a, color.a, color.a, 1};
                   }});
    texture->Write({0, 0, width, height}, premultiplied.pixels.front().data(), width * 4);
}

}  // namespace Engine

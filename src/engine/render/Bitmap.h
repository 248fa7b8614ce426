// Pixels that code reads and writes, and the texture in which they are shown.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

class Texture;

/// Colours with straight alpha. Pixel (0, 0) is at the bottom left.
class Bitmap {
public:
    Bitmap() = default;
    /// Asks `colorAt(x, y)` for every pixel.
    Bitmap(int width, int height, const std::function<Color(int, int)>& colorAt);

    int Width() const { return width; }
    int Height() const { return height; }
    /// Throws outside the picture.
    Color At(int x, int y) const;

    /// With eight bits to a channel. Throws, naming the file, when it cannot be written.
    void SavePng(const std::filesystem::path& file) const;

private:
    int width = 0;
    int height = 0;
    std::vector<Color> pixels;
};

/// A texture of a fixed size that pictures are copied into. It starts transparent.
class RenderTarget {
public:
    RenderTarget(int width, int height);

    /// Replaces what it holds with `source`, stretched to its size.
    void Blit(const Bitmap& source);
    std::shared_ptr<const Texture> GetTexture() const { return texture; }

private:
    std::shared_ptr<Texture> texture;
};

}  // namespace Engine

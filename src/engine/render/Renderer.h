#pragma once

#include <filesystem>

#include "engine/render/Damage.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

namespace Engine {

/// A rendered frame, four bytes a pixel, rows from the top down.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::array<std::uint8_t, 4>> pixels;

    std::array<std::uint8_t, 4> At(int x, int y) const { return pixels.at(static_cast<std::size_t>(y) * width + x); }
    /// Throws, naming the file, when it cannot be written.
    void SavePng(const std::filesystem::path& file) const;
};

/// The largest area with the shape of `screen` in the middle of a surface of pixels.
PixelRect Letterbox(Vec2 screen, glm::ivec2 surface);

/// A software rasteriser runs every branch of a shader for every pixel, while a draw call costs it next to nothing.
/// It is faster with one texture to a batch and the plainest shader that will do; a graphics card wants few calls.
enum class ERasteriser { Hardware, Software };

/// The kind behind the current graphics context.
ERasteriser CurrentRasteriser();

/// Where `Present` keeps the last frame, to redraw only what changed in it: in a picture of its own, copied to the
/// surface each time, or in the surface itself, where that keeps its pixels from one frame to the next.
enum class EKeptFrame { Apart, InSurface };

/// Draws a `DrawList` with OpenGL ES 3. Its context must be current for as long as it lives.
class Renderer {
public:
    explicit Renderer(ERasteriser rasteriser = CurrentRasteriser(), EKeptFrame kept = EKeptFrame::Apart);
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer();

    /// How many textures a batch of the lists given to `Render` may have.
    int TexturesPerBatch() const;
    /// Has the coming frames load a texture's file little by little, so that its first draw causes no hitch.
    void Preload(const Texture& texture) { textures.Preload(texture); }
    /// See `TextureCache`.
    void Prefetch(const Texture& texture) const { textures.Prefetch(texture); }
    void SetPixelsPerUnit(float pixels) { textures.SetPixelsPerUnit(pixels); }
    /// See `TextureCache::OfferBlocks`.
    void OfferBlocks(std::vector<BlockFormat> formats) { textures.OfferBlocks(std::move(formats)); }
    const TextureCache& Textures() const { return textures; }
    /// Draws a logical screen of size `screen`, letterboxed, on the bound surface.
    void Render(const DrawList& list, Vec2 screen, glm::ivec2 surface);
    /// Like `Render`, but into a picture.
    Picture Capture(const DrawList& list, Vec2 screen, glm::ivec2 size);

    /// Like `Render`, but keeps the frame (see `EKeptFrame`), and redraws only where the list differs from the last one
    /// given here. Does nothing, and gives false, where nothing differs.
    bool Present(const DrawList& list, Vec2 screen, glm::ivec2 surface);
    /// Has the next `Present` draw everything, as when the window's pixels were lost.
    void RedrawAll() { damage.Forget(); }
    /// What `Present` keeps.
    Picture KeptFrame() const;
    EKeptFrame WhereFrameIsKept() const { return kept; }

private:
    void BeginFrame();
    /// Draws `list` inside each of `areas` of the bound surface, which are cleared first.
    void Draw(const DrawList& list, Vec2 screen, glm::ivec2 surface, std::span<const Damage::Area> areas);
    /// Frees the kept frame, and makes one of `size` unless that is zero or the surface keeps it.
    void KeepFrameOf(glm::ivec2 size);

    bool software;
    EKeptFrame kept;
    bool hasRendered = false;
    TextureCache textures;
    unsigned imageProgram;
    unsigned generalProgram;
    unsigned vertexArray = 0;
    std::array<unsigned, 2> buffers{};
    Damage damage;
    glm::ivec2 keptSize{};
    unsigned keptStorage = 0;
    unsigned keptFrame = 0;
};

}  // namespace Engine

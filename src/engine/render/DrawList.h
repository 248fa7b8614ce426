#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

class Texture;

/// The corners of a quad in logical screen pixels: bottom left, top left, top right, bottom right.
using Quad = std::array<Vec2, 4>;

/// A corner of a triangle. The colour has straight alpha and tints the texture.
struct Vertex {
    Vec2 position{};
    Vec2 uv{};
    Color color{1, 1, 1, 1};
};

/// `Opaque` promises that the shape covers every pixel inside it fully, so it may be drawn without blending.
enum class Blend { Normal, Additive, Opaque };

/// How a glyph is cut from its signed distance field, whose values run from 0 (far outside) to 1 (deep inside).
struct GlyphStyle {
    /// The slope of every field: by how much its value would change across a whole page.
    static constexpr float FieldPerUv = 1024.F / 24;

    /// The value at the edge of the fill; lower is bolder.
    float threshold = 0.5f;
    /// How far below `threshold` the outline reaches.
    float outline = 0;
    Color outlineColor{0, 0, 0, 0};
    /// Blurs the edges over this much more of the field, as for a shadow.
    float softness = 0;
};

/// What one frame draws, back to front, in logical screen pixels with the origin at the bottom left.
/// A null texture is plain white. Textures must live until the list has been rendered. Shapes that are transparent
/// or outside the clip rectangle are dropped. A list keeps its memory, so a steady frame allocates nothing.
class DrawList {
public:
    static constexpr int MaxBatchTextures = 8;

    /// A vertex as the renderer reads it. Colours are premultiplied.
    struct PackedVertex {
        Vec2 position;
        Vec2 uv;
        std::array<std::uint8_t, 4> color;
        std::array<std::uint8_t, 4> outlineColor;
        std::uint8_t slot;       ///< Which of the batch's textures.
        std::uint8_t threshold;  ///< Zero for everything but glyphs.
        std::uint8_t outlineThreshold;
        std::uint8_t softness;
    };

    /// A run of triangles that takes one draw call.
    struct Batch {
        std::array<const Texture*, MaxBatchTextures> textures{};
        int textureCount = 0;
        std::optional<Rect> clip;
        /// Every shape in it is `Blend::Opaque`, and it is drawn without blending.
        bool opaque = false;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
        /// Of every shape in the batch, before the clip.
        Rect bounds{Vec2(INFINITY), Vec2(-INFINITY)};
    };

    /// A promise that the shapes from `shape` on fill `area` with opaque pixels, so that none before it shows there.
    struct Cover {
        Rect area;
        std::uint32_t shape = 0;
    };

    /// What one call that adds to the list gave: the same shape in two lists draws the same pixels.
    struct Shape {
        std::uint32_t batch = 0;
        std::uint32_t firstVertex = 0;
        std::uint32_t vertexCount = 0;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
        /// Where it may draw, before the clip: the box of its vertices, or of the ellipse of a round quad.
        Rect bounds;
    };

    explicit DrawList(int texturesPerBatch = MaxBatchTextures) : texturesPerBatch(texturesPerBatch) {}

    void Clear();

    /// `uv.min` goes to the bottom left corner and `uv.max` to the top right. A `round` quad draws nothing outside the
    /// ellipse that fits it, which bounds it.
    void AddQuad(const Texture* texture, const Quad& corners, const Rect& uv, Color color, Blend blend = Blend::Normal,
                 bool round = false);
    /// Every three indices are a triangle, of either winding.
    void AddTriangles(const Texture* texture, std::span<const Vertex> corners, std::span<const std::uint16_t> triangles,
                      Blend blend = Blend::Normal);
    /// A glyph from a single-channel page of distance fields. Its edge is smoothed to suit its size on screen.
    void AddGlyph(const Texture* page, const Quad& corners, const Rect& uv, Color color, const GlyphStyle& style = {});

    /// Until the matching `PopClip`, draws only inside `area` and every clip rectangle pushed before it.
    void PushClip(const Rect& area);
    void PopClip();
    bool IsClipped() const { return !clips.empty(); }

    /// Promises that what is drawn from here on fills `area` with opaque pixels, as far as it lies inside the clip.
    /// An upright `Blend::Opaque` quad makes that promise for itself.
    void WillCover(const Rect& area);

    std::span<const PackedVertex> Vertices() const { return vertices; }
    std::span<const std::uint32_t> Indices() const { return indices; }
    std::span<const Batch> Batches() const { return batches; }
    std::span<const Shape> Shapes() const { return shapes; }
    std::span<const Cover> Covers() const { return covers; }

    /// How many pixels of `screen` the list draws, each counted as often as it is drawn over, in units of the whole
    /// screen: 1 is the screen drawn once. Each shape counts inside the screen and its batch's clip.
    double Overdraw(Vec2 screen) const;
    /// The same, for the batches from `firstBatch` on as they are drawn inside `area`.
    double Overdraw(Vec2 screen, const Rect& area, std::size_t firstBatch = 0) const;

private:
    bool IsClippedAway(const Quad& corners) const;
    /// Makes the last batch one that can draw `texture` under the current clip, and gives the texture's slot in it.
    std::uint8_t Bind(const Texture* texture, bool opaque = false);
    void AppendQuad(const Quad& corners, const Rect& uv, PackedVertex vertex, bool round = false);
    /// Records the vertices and indices added since the last shape as one more, which draws nothing outside `within`.
    void EndShape(const std::optional<Rect>& within = {});

    int texturesPerBatch;
    std::vector<PackedVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;
    std::vector<Shape> shapes;
    std::vector<Cover> covers;
    std::vector<Rect> clips;
    bool clipChanged = false;
};

}  // namespace Engine

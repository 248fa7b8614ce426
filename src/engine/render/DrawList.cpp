/*
 * Gathers quads, triangles and glyphs into shared vertices and indices, split into batches that
 * agree on clip, opacity and a small set of textures. An `Add` call drops what cannot show, has
 * `Bind` find or open a batch, appends its corners and ends with `EndShape`, which records the
 * ranges and bounds of the shape. `Bind` has to run before the indices are appended, because a new
 * batch starts at their current end. Covers are noted ahead of the shape that they belong to, and
 * the clip stack applies to whatever is added while it stands.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Texture.h"

namespace Engine {
namespace {

// Both triangles share the diagonal from corner 0 to corner 2, so the corners must be given in
// order around the quad.
constexpr std::array<std::uint32_t, 6> QuadTriangles{0, 1, 2, 0, 2, 3};

std::uint8_t ToByte(float value) {
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and this runs for every vertex.
    return static_cast<std::uint8_t>(std::clamp(value, 0.F, 1.F) * 255 + 0.5F);
}

bool IsTransparent(Color color) {
    // Judged by the stored byte, so an alpha of 0.001 counts as transparent: 0.255 + 0.5 is cut
    // down to 0.
    return ToByte(color.a) == 0;
}

/// With premultiplied alpha, a colour that covers nothing is added to what lies behind it: one blend state does both.
std::array<std::uint8_t, 4> Premultiply(Color color, Blend blend = Blend::Normal) {
    const float alpha = std::clamp(color.a, 0.F, 1.F);
    return {ToByte(color.r * alpha), ToByte(color.g * alpha), ToByte(color.b * alpha),
            ToByte(blend == Blend::Additive ? 0 : alpha)};
}

/// The area of a triangle inside a rectangle: the polygon that is left once each side of the rectangle has cut away
/// what lies beyond it.
double AreaInside(const std::array<Vec2, 3>& triangle, const Rect& area) {
    // Each cut of a convex polygon by a straight side adds at most one corner, so a triangle cut
    // by four sides has at most seven.
    constexpr std::size_t MostCorners = 3 + 4;
    std::array<Vec2, MostCorners> polygon{triangle[0], triangle[1], triangle[2]};
    std::size_t count = 3;
    for (int side = 0; side < 4 && count > 0; ++side) {
        // The sides come in the order low x, low y, high x, high y.
        const int axis = side % 2;
        const bool low = side < 2;
        const float bound = low ? area.min[axis] : area.max[axis];
        const auto inside = [&](Vec2 point) { return low ? point[axis] >= bound : point[axis] <= bound; };
        std::array<Vec2, MostCorners> kept{};
        std::size_t keptCount = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const Vec2 from = polygon[i];
            const Vec2 to = polygon[(i + 1) % count];
            if (inside(from)) kept[keptCount++] = from;
            if (inside(from) != inside(to)) {
                // One end is inside and the other is not, so they differ along this axis and the
                // divisor is not zero.
                kept[keptCount++] = Lerp(from, to, (bound - from[axis]) / (to[axis] - from[axis]));
            }
        }
        polygon = kept;
        count = keptCount;
    }
    double twiceArea = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 from = polygon[i];
        const Vec2 to = polygon[(i + 1) % count];
        twiceArea += static_cast<double>(from.x) * to.y - static_cast<double>(to.x) * from.y;
    }
    // The sum is negative for corners that run clockwise, and triangles may come either way round.
    return std::abs(twiceArea) / 2;
}

}  // namespace

// `clipChanged` may stay as it is: with no batches left, the next `Bind` opens one in any case.
void DrawList::Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
    shapes.clear();
    covers.clear();
    clips.clear();
}

void DrawList::AddQuad(const Texture* texture, const Quad& corners, const Rect& uv, Color color, Blend blend,
                       bool round) {
    // Tested first, so that a quad that is dropped leaves neither a batch nor a cover behind.
    if (IsTransparent(color) || IsClippedAway(corners)) {
        return;
    }
    const bool opaque = blend == Blend::Opaque;
    const bool upright = corners[0].x == corners[1].x && corners[0].y == corners[3].y && corners[2].x == corners[3].x;
    // Has to come before the quad is appended, while the count of shapes is still this quad's own
    // index. Taking the lower and higher corners lets a mirrored quad cover as well.
    if (opaque && upright) WillCover({glm::min(corners[0], corners[2]), glm::max(corners[0], corners[2])});
    AppendQuad(corners, uv, {.color = Premultiply(color, blend), .slot = Bind(texture, opaque)}, round);
}

void DrawList::AddTriangles(const Texture* texture, std::span<const Vertex> corners,
                            std::span<const std::uint16_t> triangles, Blend blend) {
    // One visible corner is enough to keep the shape, since colours blend across a triangle.
    if (triangles.empty() || std::ranges::all_of(corners, IsTransparent, &Vertex::color)) {
        return;
    }
    const auto slot = Bind(texture, blend == Blend::Opaque);
    const auto first = static_cast<std::uint32_t>(vertices.size());
    for (const auto& [position, uv, color] : corners) {
        vertices.push_back({.position = position, .uv = uv, .color = Premultiply(color, blend), .slot = slot});
    }
    for (const auto index : triangles) {
        // The caller counts from its own first corner: with 8 vertices already in the list, its
        // index 2 becomes 10.
        indices.push_back(first + index);
    }
    batches.back().indexCount += triangles.size();
    EndShape();
}

void DrawList::AddGlyph(const Texture* page, const Quad& corners, const Rect& uv, Color color,
                        const GlyphStyle& style) {
    // A glyph with a transparent fill is still drawn when its outline shows.
    const bool outlined = style.outline > 0 && !IsTransparent(style.outlineColor);
    if ((IsTransparent(color) && !outlined) || IsClippedAway(corners)) {
        return;
    }
    // Never 0, even where the outline is wider than the threshold: 0.3 - 0.5 is clamped to 0 and
    // then raised to 1.
    const auto threshold = [](float value) { return std::max<std::uint8_t>(ToByte(value), 1); };
    AppendQuad(corners, uv,
               {.color = Premultiply(color),
                .outlineColor = Premultiply(outlined ? style.outlineColor : Color{0, 0, 0, 0}),
                .slot = Bind(page),
                .threshold = threshold(style.threshold),
                .outlineThreshold = threshold(style.threshold - style.outline),
                .softness = ToByte(style.softness)});
}

void DrawList::WillCover(const Rect& area) {
    const Rect covered = clips.empty() ? area : Intersection(area, clips.back());
    if (covered.Width() <= 0 || covered.Height() <= 0) return;
    // The index is that of the next shape to be added, so the cover hides only shapes with a lower
    // one.
    const Cover cover{covered, static_cast<std::uint32_t>(shapes.size())};
    // The same area announced twice before another shape is added is kept once.
    if (covers.empty() || covers.back().shape != cover.shape || !(covers.back().area == covered)) {
        covers.push_back(cover);
    }
}

double DrawList::Overdraw(Vec2 screen) const {
    return Overdraw(screen, {{0, 0}, screen});
}

double DrawList::Overdraw(Vec2 screen, const Rect& area, std::size_t firstBatch) const {
    // `area` limits what is counted, but the sum is still divided by the whole screen: a quad over
    // half the screen adds 0.5, and two over all of it add 2. `firstBatch` may equal the count of
    // batches, which gives 0.
    const Rect inScreen = Intersection(area, {{0, 0}, screen});
    double drawn = 0;
    for (const auto& batch : std::span(batches).subspan(firstBatch)) {
        const Rect shown = batch.clip ? Intersection(*batch.clip, inScreen) : inScreen;
        if (shown.Width() <= 0 || shown.Height() <= 0) continue;
        for (std::uint32_t i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; i += 3) {
            const auto corner = [&](std::uint32_t k) { return vertices[indices[i + k]].position; };
            drawn += AreaInside({corner(0), corner(1), corner(2)}, shown);
        }
    }
    return drawn / (static_cast<double>(screen.x) * screen.y);
}

void DrawList::PushClip(const Rect& area) {
    // Kept already cut by the clip beneath it, so the top of the stack is the only one that needs
    // reading: 0 to 100 and then 50 to 150 leaves 50 to 100.
    clips.push_back(clips.empty() ? area : Intersection(area, clips.back()));
    clipChanged = true;
}

// Each call must match an earlier `PushClip`. The next shape opens a new batch even if nothing was
// drawn under the clip that goes.
void DrawList::PopClip() {
    clips.pop_back();
    clipChanged = true;
}

bool DrawList::IsClippedAway(const Quad& corners) const {
    if (clips.empty()) {
        return false;
    }
    // Compares the box around the corners, so a turned quad may be kept although only its box
    // reaches into the clip.
    const Vec2 low =
        glm::max(glm::min(glm::min(corners[0], corners[1]), glm::min(corners[2], corners[3])), clips.back().min);
    const Vec2 high =
        glm::min(glm::max(glm::max(corners[0], corners[1]), glm::max(corners[2], corners[3])), clips.back().max);
    return low.x >= high.x || low.y >= high.y;
}

std::uint8_t DrawList::Bind(const Texture* texture, bool opaque) {
    if (!texture) {
        texture = &Texture::White();
    }
    // A graphics card blends for nothing and would rather have fewer calls; where a batch has one texture anyway,
    // an opaque one saves a software rasteriser reading every pixel that it writes.
    opaque = opaque && texturesPerBatch == 1;
    // Only the last batch is tried: joining an earlier one would draw the shape beneath those
    // added since. A batch holds one clip and one opacity, so a change of either ends it.
    if (!batches.empty() && !clipChanged && batches.back().opaque == opaque) {
        auto& batch = batches.back();
        for (int slot = 0; slot < batch.textureCount; ++slot) {
            if (batch.textures[slot] == texture) {
                return slot;
            }
        }
        if (batch.textureCount < texturesPerBatch) {
            batch.textures[batch.textureCount] = texture;
            // Gives the slot just filled, which is the count before it grows.
            return batch.textureCount++;
        }
    }
    batches.push_back({.textures = {texture},
                       .textureCount = 1,
                       .clip = clips.empty() ? std::nullopt : std::optional(clips.back()),
                       .opaque = opaque,
                       .firstIndex = static_cast<std::uint32_t>(indices.size())});
    clipChanged = false;
    return 0;
}

void DrawList::AppendQuad(const Quad& corners, const Rect& uv, PackedVertex vertex, bool round) {
    const Quad uvs{uv.min, Vec2(uv.min.x, uv.max.y), uv.max, Vec2(uv.max.x, uv.min.y)};
    const auto first = static_cast<std::uint32_t>(vertices.size());
    for (std::size_t corner = 0; corner < corners.size(); ++corner) {
        // `vertex` serves as a template: its colours, slot and thresholds are the same at all four
        // corners.
        vertex.position = corners[corner];
        vertex.uv = uvs[corner];
        vertices.push_back(vertex);
    }
    for (const auto index : QuadTriangles) {
        indices.push_back(first + index);
    }
    batches.back().indexCount += QuadTriangles.size();
    if (!round) return EndShape();
    // The ellipse through the middles of the sides, whose axes are half the sides.
    const Vec2 center = (corners[0] + corners[2]) / 2.F;
    const Vec2 across = (corners[3] - corners[0]) / 2.F;
    const Vec2 up = (corners[1] - corners[0]) / 2.F;
    // The furthest that the ellipse gets along x and y. A square of side 2 turned by 45 degrees
    // has half axes (0.71, 0.71) and (-0.71, 0.71), so it reaches 1 each way where its corners
    // reach 1.41.
    const Vec2 reach = glm::sqrt(across * across + up * up);
    EndShape(Rect{center - reach, center + reach});
}

void DrawList::EndShape(const std::optional<Rect>& within) {
    // A shape starts where the last one ended, so whatever was appended since then counts as its
    // own. Call this once for each shape, after its last vertex and index.
    const std::uint32_t firstVertex = shapes.empty() ? 0 : shapes.back().firstVertex + shapes.back().vertexCount;
    const std::uint32_t firstIndex = shapes.empty() ? 0 : shapes.back().firstIndex + shapes.back().indexCount;
    // Inside out to begin with, so that the first vertex sets both corners.
    Rect bounds{Vec2(INFINITY), Vec2(-INFINITY)};
    for (auto vertex = firstVertex; vertex < vertices.size(); ++vertex) {
        bounds = {glm::min(bounds.min, vertices[vertex].position), glm::max(bounds.max, vertices[vertex].position)};
    }
    // Narrows the bounds alone; the triangles still span the whole quad.
    if (within) bounds = {glm::max(bounds.min, within->min), glm::min(bounds.max, within->max)};
    auto& batch = batches.back();
    batch.bounds = {glm::min(batch.bounds.min, bounds.min), glm::max(batch.bounds.max, bounds.max)};
    shapes.push_back({.batch = static_cast<std::uint32_t>(batches.size() - 1),
                      .firstVertex = firstVertex,
                      .vertexCount = static_cast<std::uint32_t>(vertices.size() - firstVertex),
                      .firstIndex = firstIndex,
                      .indexCount = static_cast<std::uint32_t>(indices.size() - firstIndex),
                      .bounds = bounds});
}

}  // namespace Engine

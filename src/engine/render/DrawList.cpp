#include "engine/render/DrawList.h"

#include <algorithm>

#include "engine/render/Texture.h"

namespace Engine {
namespace {

constexpr std::array<std::uint32_t, 6> QuadTriangles{0, 1, 2, 0, 2, 3};

std::uint8_t ToByte(float value) {
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and this runs for every vertex.
    return static_cast<std::uint8_t>(std::clamp(value, 0.F, 1.F) * 255 + 0.5F);
}

bool IsTransparent(Color color) {
    return ToByte(color.a) == 0;
}

/// With premultiplied alpha, a colour that covers nothing is added to what lies behind it: one blend state does both.
std::array<std::uint8_t, 4> Premultiply(Color color, Blend blend = Blend::Normal) {
    const float alpha = std::clamp(color.a, 0.F, 1.F);
    return {ToByte(color.r * alpha), ToByte(color.g * alpha), ToByte(color.b * alpha),
            ToByte(blend == Blend::Additive ? 0 : alpha)};
}

}  // namespace

void DrawList::Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
    clips.clear();
}

void DrawList::AddQuad(const Texture* texture, const Quad& corners, const Rect& uv, Color color, Blend blend) {
    if (IsTransparent(color) || IsClippedAway(corners)) {
        return;
    }
    AppendQuad(corners, uv, {.color = Premultiply(color, blend), .slot = Bind(texture)});
}

void DrawList::AddTriangles(const Texture* texture, std::span<const Vertex> corners,
                            std::span<const std::uint16_t> triangles, Blend blend) {
    if (triangles.empty() || std::ranges::all_of(corners, IsTransparent, &Vertex::color)) {
        return;
    }
    const auto slot = Bind(texture);
    const auto first = static_cast<std::uint32_t>(vertices.size());
    for (const auto& [position, uv, color] : corners) {
        vertices.push_back({.position = position, .uv = uv, .color = Premultiply(color, blend), .slot = slot});
    }
    for (const auto index : triangles) {
        indices.push_back(first + index);
    }
    batches.back().indexCount += triangles.size();
}

void DrawList::AddGlyph(const Texture* page, const Quad& corners, const Rect& uv, Color color,
                        const GlyphStyle& style) {
    const bool outlined = style.outline > 0 && !IsTransparent(style.outlineColor);
    if ((IsTransparent(color) && !outlined) || IsClippedAway(corners)) {
        return;
    }
    const auto threshold = [](float value) { return std::max<std::uint8_t>(ToByte(value), 1); };
    AppendQuad(corners, uv,
               {.color = Premultiply(color),
                .outlineColor = Premultiply(outlined ? style.outlineColor : Color{0, 0, 0, 0}),
                .slot = Bind(page),
                .threshold = threshold(style.threshold),
                .outlineThreshold = threshold(style.threshold - style.outline),
                .softness = ToByte(style.softness)});
}

void DrawList::PushClip(const Rect& area) {
    clips.push_back(clips.empty() ? area
                                  : Rect{glm::max(area.min, clips.back().min), glm::min(area.max, clips.back().max)});
    clipChanged = true;
}

void DrawList::PopClip() {
    clips.pop_back();
    clipChanged = true;
}

bool DrawList::IsClippedAway(const Quad& corners) const {
    if (clips.empty()) {
        return false;
    }
    const Vec2 low =
        glm::max(glm::min(glm::min(corners[0], corners[1]), glm::min(corners[2], corners[3])), clips.back().min);
    const Vec2 high =
        glm::min(glm::max(glm::max(corners[0], corners[1]), glm::max(corners[2], corners[3])), clips.back().max);
    return low.x >= high.x || low.y >= high.y;
}

std::uint8_t DrawList::Bind(const Texture* texture) {
    if (!texture) {
        texture = &Texture::White();
    }
    if (!batches.empty() && !clipChanged) {
        auto& batch = batches.back();
        for (int slot = 0; slot < batch.textureCount; ++slot) {
            if (batch.textures[slot] == texture) {
                return slot;
            }
        }
        if (batch.textureCount < texturesPerBatch) {
            batch.textures[batch.textureCount] = texture;
            return batch.textureCount++;
        }
    }
    batches.push_back({.textures = {texture},
                       .textureCount = 1,
                       .clip = clips.empty() ? std::nullopt : std::optional(clips.back()),
                       .firstIndex = static_cast<std::uint32_t>(indices.size())});
    clipChanged = false;
    return 0;
}

void DrawList::AppendQuad(const Quad& corners, const Rect& uv, PackedVertex vertex) {
    const Quad uvs{uv.min, Vec2(uv.min.x, uv.max.y), uv.max, Vec2(uv.max.x, uv.min.y)};
    const auto first = static_cast<std::uint32_t>(vertices.size());
    for (std::size_t corner = 0; corner < corners.size(); ++corner) {
        vertex.position = corners[corner];
        vertex.uv = uvs[corner];
        vertices.push_back(vertex);
    }
    for (const auto index : QuadTriangles) {
        indices.push_back(first + index);
    }
    batches.back().indexCount += QuadTriangles.size();
}

}  // namespace Engine

// Turns the outline of a glyph into a signed distance field, from which it can be drawn sharply at any size.
#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <span>
#include <vector>

namespace Engine {

/// A straight piece of a closed outline. What the outline winds around is inside.
struct OutlineEdge {
    glm::vec2 from;
    glm::vec2 to;
};

struct DistanceField {
    glm::ivec2 origin{};  ///< The bottom left corner, in the space of the outline.
    glm::ivec2 size{};
    /// Rows from the bottom up: 0 at `spread` outside the outline, half way on it, 255 at `spread` inside.
    std::vector<std::uint8_t> texels;
};

/// The field of an outline measured in texels, with a margin of `spread` all round. Takes time linear in its area.
DistanceField MakeDistanceField(std::span<const OutlineEdge> outline, int spread);

}  // namespace Engine

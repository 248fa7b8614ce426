/*
 * Builds outlines from straight edges, turns them into a byte field and compares the decoded
 * distances with plain geometry. DistanceAt undoes the encoding, so the tests can work in texels.
 * They cover a shape with a hole and one made of overlapping polygons.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <numbers>

#include "engine/text/DistanceField.h"

namespace Engine {
namespace {

constexpr int Spread = 8;

// The modulo joins the last corner to the first, which closes the outline.
void AddPolygon(std::vector<OutlineEdge>& outline, const std::vector<glm::vec2>& corners) {
    for (std::size_t i = 0; i < corners.size(); ++i) outline.push_back({corners[i], corners[(i + 1) % corners.size()]});
}

// A direction of -1 runs clockwise, which makes the inner circle a hole. With 90 corners a chord
// strays only about 0.012 from a radius of 20.3.
std::vector<glm::vec2> Circle(float radius, float direction) {
    constexpr int Corners = 90;
    std::vector<glm::vec2> corners;
    for (int i = 0; i < Corners; ++i) {
        const float angle = direction * 2 * std::numbers::pi_v<float> * static_cast<float>(i) / Corners;
        corners.emplace_back(radius * std::cos(angle), radius * std::sin(angle));
    }
    return corners;
}

/// In texels, positive inside, at the texel whose bottom left corner is `at`.
float DistanceAt(const DistanceField& field, glm::ivec2 at) {
    const glm::ivec2 texel = at - field.origin;
    // Bytes 0 to 255 stand for -8 to 8, so one step is about 0.063, and the ring's tolerance
    // allows nearly two.
    return (static_cast<float>(field.texels.at(texel.y * field.size.x + texel.x)) / 127.5F - 1) * Spread;
}

TEST(DistanceFieldTest, ARingIsMeasuredToAFractionOfATexel) {
    std::vector<OutlineEdge> ring;
    AddPolygon(ring, Circle(20.3F, 1));
    AddPolygon(ring, Circle(11, -1));
    const auto field = MakeDistanceField(ring, Spread);

    for (int y = field.origin.y; y < field.origin.y + field.size.y; ++y) {
        for (int x = field.origin.x; x < field.origin.x + field.size.x; ++x) {
            const float radius = glm::length(glm::vec2(x, y) + 0.5F);
            const float expected = std::max<float>(std::min(20.3F - radius, radius - 11), -Spread);
            ASSERT_NEAR(DistanceAt(field, {x, y}), expected, 0.12F) << x << ", " << y;
        }
    }
}

TEST(DistanceFieldTest, OverlappingStrokesLeaveNoSeam) {
    std::vector<OutlineEdge> bar;
    AddPolygon(bar, {{0, 0}, {20, 0}, {20, 10}, {0, 10}});
    AddPolygon(bar, {{15, 0}, {40, 0}, {40, 10}, {15, 10}});
    const auto field = MakeDistanceField(bar, Spread);
    // The row's centre is 4.5 above the bottom edge. If the inner edges at 15 and 20 counted,
    // texel 15 would read 0.5.
    for (int x = 10; x < 30; ++x) EXPECT_GT(DistanceAt(field, {x, 4}), 4) << x;
}

}  // namespace
}  // namespace Engine

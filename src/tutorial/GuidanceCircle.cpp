#include "tutorial/GuidanceCircle.h"

#include <array>

#include "engine/scene/Screen.h"
#include "engine/ui/Painter.h"

namespace Main {
namespace {

constexpr int Wedges = 64;
constexpr float SoftEdge = 36;
/// Farther than any point of the screen is from any other.
constexpr float Reach = 2 * Screen::Height;

/// Of a wedge with three corners on each of its sides: at the hole, past the soft edge, and beyond the screen.
constexpr std::array<std::uint16_t, 12> WedgeTriangles{0, 1, 3, 1, 4, 3, 1, 2, 4, 2, 5, 4};

}  // namespace

void GuidanceCircle::SetTarget(SceneObject& target, float radius) {
    holeTarget = target;
    holeRadius = radius;
}

Vec2 GuidanceCircle::Centre() const {
    return holeTarget ? Screen::FromWorld(holeTarget->Position()) : Vec2(0);
}

void GuidanceCircle::Draw(const Painter& painter) {
    const Vec2 centre = Centre();
    const Color dim = painter.Tinted(GetColor());
    const auto corner = [centre](int side, float distance, Color color) {
        const float angle = 2 * Pi * static_cast<float>(side % Wedges) / Wedges;
        return Vertex{.position = centre + Vec2(std::cos(angle), std::sin(angle)) * distance, .color = color};
    };
    for (int i = 0; i < Wedges; ++i) {
        const std::array corners{
            corner(i, holeRadius, dim.WithAlpha(0)),
            corner(i, holeRadius + SoftEdge, dim),
            corner(i, Reach, dim),
            corner(i + 1, holeRadius, dim.WithAlpha(0)),
            corner(i + 1, holeRadius + SoftEdge, dim),
            corner(i + 1, Reach, dim),
        };
        painter.List().AddTriangles(nullptr, corners, WedgeTriangles);
    }
}

}  // namespace Main

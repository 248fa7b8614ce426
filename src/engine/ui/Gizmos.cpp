/*
 * Gathers a fresh sketch from the running sources below `subject` on every draw and paints it as
 * untextured quads. `Seen` turns and scales a world vector into the view, and dropping its z then
 * gives a flat picture without perspective. Nothing is sorted by distance: cubes come first and
 * lines lie over them, each in the order collected.
 */
#include "engine/ui/Gizmos.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Painter.h"

namespace Engine {
namespace {

constexpr float LineWidth = 4;

/// The parallelogram that reaches `across` and `up` to either side of its centre.
void Fill(const Painter& painter, Vec2 centre, Vec2 across, Vec2 up, Color color) {
    const Quad corners{painter.ToScreen(centre - across - up), painter.ToScreen(centre - across + up),
                       painter.ToScreen(centre + across + up), painter.ToScreen(centre + across - up)};
    painter.List().AddQuad(nullptr, corners, {{0, 0}, {1, 1}}, painter.Tinted(color));
}

}  // namespace

void GizmoOverlay::Draw(const Painter& painter) {
    if (!subject) return;
    Gizmos gizmos;
    for (auto* component : subject->GetAllInChildren<Component>()) {
        auto* source = dynamic_cast<IGizmoSource*>(component);
        if (source && component->IsActiveAndEnabled()) source->OnDrawGizmos(gizmos);
    }
    for (const auto& cube : gizmos.cubes) Paint(painter, cube);
    for (const auto& line : gizmos.lines) Paint(painter, line);
}

void GizmoOverlay::Paint(const Painter& painter, const Gizmos::Line& line) const {
    const Vec2 half(Seen(line.to - line.from) / 2.F);
    // A line seen end-on has no length in the picture, and normalising its zero vector would
    // divide by zero.
    if (half == Vec2(0)) return;
    // The width is in canvas units and ignores `zoom`: 2 to either side.
    const Vec2 side = glm::normalize(Vec2(-half.y, half.x)) * (LineWidth / 2);
    Fill(painter, Vec2(Seen(line.from - focus)) + half, half, side, line.color);
}

// The three faces that are turned to the viewer, each in a shade of its own.
void GizmoOverlay::Paint(const Painter& painter, const Gizmos::Cube& cube) const {
    constexpr std::array Shades{0.65F, 1.F, 0.82F};
    const float half = cube.edge / 2;
    const std::array axes{Seen(Axis::Right * half), Seen(Axis::Up * half), Seen(Axis::Forward * half)};
    for (std::size_t i = 0; i < axes.size(); ++i) {
        // Of two opposite faces, takes the one with the smaller z, which is nearer the viewer. The
        // other two axes span it; a face seen edge-on collapses to no area.
        const Vec3 face = Seen(cube.centre - focus) + (axes[i].z < 0 ? axes[i] : -axes[i]);
        const Color shade{Shades[i], Shades[i], Shades[i], 1};
        Fill(painter, Vec2(face), Vec2(axes[(i + 1) % 3]), Vec2(axes[(i + 2) % 3]), cube.color * shade);
    }
}

}  // namespace Engine

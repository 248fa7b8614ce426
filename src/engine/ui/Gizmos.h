// Sketches in world space that explain a scene to its developer. Only a `GizmoOverlay` shows them.
#pragma once

#include <vector>

#include "engine/ui/Graphic.h"

namespace Engine {

/// Collects a sketch.
struct Gizmos {
    struct Line {
        Vec3 from;
        Vec3 to;
        Color color;
    };
    struct Cube {
        Vec3 centre;
        float edge;
        Color color;
    };

    void DrawLine(Vec3 from, Vec3 to) { lines.push_back({from, to, color}); }
    void DrawCube(Vec3 centre, float edge) { cubes.push_back({centre, edge, color}); }

    /// Of what is drawn next.
    Color color = Color::White;
    std::vector<Line> lines;
    std::vector<Cube> cubes;
};

/// A component that has something to sketch.
class IGizmoSource {
public:
    virtual ~IGizmoSource() = default;
    virtual void OnDrawGizmos(Gizmos& gizmos) = 0;
};

/// Shows the sketches of the active objects in a tree, seen from any side, about its own object's pivot.
class GizmoOverlay final : public Graphic {
public:
    Ref<SceneObject> subject;
    /// The point of the world that is shown at the pivot.
    Vec3 focus{0};
    /// The way that the viewer is turned.
    Quat view = NoRotation;
    /// Canvas units to a world unit.
    float zoom = 100;

    void Draw(const Painter& painter) override;

private:
    Vec3 Seen(Vec3 direction) const { return glm::conjugate(view) * direction * zoom; }
    void Paint(const Painter& painter, const Gizmos::Line& line) const;
    void Paint(const Painter& painter, const Gizmos::Cube& cube) const;
};

}  // namespace Engine

// Frustums and points for the developers' overlay.
#pragma once

#include <array>

#include "common/Main.h"
#include "engine/ui/Gizmos.h"

namespace Main {

namespace GizmosUtils {

/// The corners of a frustum's section at `distance`: the upper two, then the lower two, each pair along `fwd` × `up`.
std::array<Vec3, 4> GetCorners(Vec3 pos, Vec3 fwd, Vec3 up, float fov, float aspect, float distance);
/// Its twelve edges.
void DrawFrustum(Gizmos& gizmos, Vec3 pos, Vec3 fwd, Vec3 up, float fov, float aspect, float near, float far);

}  // namespace GizmosUtils

/// The base of a component that is only there to be seen in the overlay.
class DrawGizmos : public Component {
public:
    /// The component destroys itself when it is created.
    bool removeOnPlay = false;

protected:
    void Awake() override;
};

/// Marks its object's position with a cube.
class DrawPoint final : public DrawGizmos, public IGizmoSource {
public:
    Color color{0.5F, 0.5F, 0.5F, 1};
    float scale = 1;

    void OnDrawGizmos(Gizmos& gizmos) override;
};

}  // namespace Main

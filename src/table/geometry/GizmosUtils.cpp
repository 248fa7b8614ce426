/*
 * Finds the corners of a camera's frustum and draws its edges, and gives the overlay's marker
 * components their behaviour. DrawFrustum relies on the corner order of GetCorners, so the two
 * must change together.
 */
#include "table/geometry/GizmosUtils.h"

#include <cmath>
#include <utility>

#include "engine/scene/SceneObject.h"

namespace Main {

std::array<Vec3, 4> GizmosUtils::GetCorners(Vec3 pos, Vec3 fwd, Vec3 up, float fov, float aspect, float distance) {
    // `fov` is the full vertical angle, hence the half: 90 degrees at a distance of 2 gives 2.
    const float halfHeight = std::tan(glm::radians(fov) / 2) * distance;
    const Vec3 centre = pos + fwd * distance;
    const Vec3 top = up * halfHeight;
    const Vec3 side = glm::cross(fwd, up) * (halfHeight * aspect);
    return {centre + top - side, centre + top + side, centre - top - side, centre - top + side};
}

void GizmosUtils::DrawFrustum(Gizmos& gizmos, Vec3 pos, Vec3 fwd, Vec3 up, float fov, float aspect, float near,
                              float far) {
    const auto nearCorners = GetCorners(pos, fwd, up, fov, aspect, near);
    const auto farCorners = GetCorners(pos, fwd, up, fov, aspect, far);
    for (std::size_t i = 0; i < nearCorners.size(); ++i) gizmos.DrawLine(nearCorners[i], farCorners[i]);
    for (const auto& corners : {nearCorners, farCorners}) {
        // With corners 0 and 1 above 2 and 3, these pairs are the four sides and leave out the
        // diagonals.
        for (const auto [from, to] : {std::pair{0, 1}, {0, 2}, {1, 3}, {2, 3}}) {
            gizmos.DrawLine(corners[from], corners[to]);
        }
    }
}

void DrawGizmos::Awake() {
    if (removeOnPlay) Owner().Remove(*this);
}

void DrawPoint::OnDrawGizmos(Gizmos& gizmos) {
    // The gizmo colour is shared, so it is put back for whoever draws next.
    const Color before = std::exchange(gizmos.color, color);
    gizmos.DrawCube(Owner().Position(), scale);
    gizmos.color = before;
}

}  // namespace Main

/*
 * Replaces the main camera's culling matrix in the Layout phase with one built from this object's
 * own position, tilt, fov and aspect, so culling need not match the camera's own projection.
 */
#include "table/geometry/BoardCamera.h"

#include "engine/scene/SceneObject.h"
#include "table/geometry/GizmosUtils.h"
#include "table/geometry/MatrixUtils.h"

namespace Main {

Camera& BoardCamera::Cam() {
    if (!cam) cam = Camera::Main();
    return *cam;
}

void BoardCamera::OnDrawGizmos(Gizmos& gizmos) {
    // Cam() is not called here, so nothing is drawn until some call to it has found the camera.
    if (!cam) return;
    const Quat tilt = AngleAxis(eularXOffset, Axis::Right);
    gizmos.color = {0, 1, 0, 1};
    GizmosUtils::DrawFrustum(gizmos, Owner().Position(), tilt * Axis::Forward, tilt * Axis::Up, fov, aspect,
                             cam->nearClipPlane, cam->farClipPlane);
}

// Layout is the last phase before drawing: everything that moves the object has run.
void BoardCamera::OnEnable() {
    beforeCulling = Runtime::Current().On(EPhase::Layout).Connect([this] { OnPreCull(); });
}

void BoardCamera::OnPreCull() {
    using namespace MatrixUtils;
    Camera& camera = Cam();
    // The right-hand matrix applies first: world to camera, then projection.
    camera.cullingMatrix =
        ProjectionMatrix(fov, aspect, camera.nearClipPlane, camera.farClipPlane) *
        World2CameraMatrix_PosFull_EularX_ScaleNone(Owner().Position(), Owner().EulerAngles().x + eularXOffset);
}

}  // namespace Main

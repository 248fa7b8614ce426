/*
 * Builds view matrices by undoing a viewer's place and tilt, and the projection that goes with
 * them.
 */
#include "table/geometry/MatrixUtils.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Main {

Mat4 MatrixUtils::World2LocalMatrix_PosFull_EularX_ScaleNone(Vec3 pos, float eularX) {
    // Read from the right: a point is moved by `-pos` first and turned by `-eularX` after that.
    return glm::translate(glm::rotate(Mat4(1), glm::radians(-eularX), Axis::Right), -pos);
}

Mat4 MatrixUtils::World2CameraMatrix_PosFull_EularX_ScaleNone(Vec3 pos, float eularX) {
    return glm::scale(Mat4(1), {1, 1, -1}) * World2LocalMatrix_PosFull_EularX_ScaleNone(pos, eularX);
}

Mat4 MatrixUtils::ProjectionMatrix(float fov, float aspect, float near, float far) {
    return glm::perspectiveRH_NO(glm::radians(fov), aspect, near, far);
}

}  // namespace Main

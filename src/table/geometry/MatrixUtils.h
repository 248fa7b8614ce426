// The matrices of a viewer that is only moved and tilted. Angles are degrees; the matrices act on column vectors.
#pragma once

#include "common/Main.h"
#include "engine/core/Math.h"

namespace Main::MatrixUtils {

/// From the world into the space of an object at `pos` that is turned by `eularX` about the x axis.
Mat4 World2LocalMatrix_PosFull_EularX_ScaleNone(Vec3 pos, float eularX);
/// The same for a camera, whose space looks along -z.
Mat4 World2CameraMatrix_PosFull_EularX_ScaleNone(Vec3 pos, float eularX);
/// A perspective with the vertical field of view `fov`, and depths from -1 at `near` to 1 at `far`.
Mat4 ProjectionMatrix(float fov, float aspect, float near, float far);

}  // namespace Main::MatrixUtils

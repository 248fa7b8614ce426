// Places on the circle of the human's fan, whose centre lies one radius below the hand pile's origin.
#pragma once

#include <optional>

#include "rules/definition/PlayRecords.h"

namespace Main::TransformUtils {

inline constexpr float FanRadius = 3000;

/// The place `angle` degrees to the right of the top, leaning with the circle. A card rests 50 + `up` outside the
/// circle; the pile itself (`isRoot`) only `up`.
CardTrans CalculatePosAndRot(float angle, float radius, float up = 0, std::optional<Vec3> scale = {},
                             bool isRoot = false);

/// The point in the direction of `anglePos` that lies as far outside the circle as `upPos` lies off it.
Vec3 FixedPosUp(float radius, Vec3 upPos, Vec3 anglePos);

}  // namespace Main::TransformUtils

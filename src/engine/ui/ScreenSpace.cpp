/*
 * Maps points between an object's plane and the screen through its world matrix, and bounds a
 * turned object by an upright rectangle.
 */
#include "engine/ui/ScreenSpace.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Screen.h"

namespace Engine {

Vec2 LocalToScreenPoint(const SceneObject& object, Vec2 local) {
    return Screen::FromWorld(object.TransformPoint({local, 0}));
}

std::optional<Vec2> ScreenToLocalPoint(const SceneObject& object, Vec2 screen) {
    constexpr float SmallestArea = 1e-12F;
    const glm::mat2 plane(object.LocalToWorld());
    if (std::abs(glm::determinant(plane)) < SmallestArea) return std::nullopt;
    // Only the upper left 2x2 of the matrix is inverted. The object's position is subtracted
    // first, as that part carries no translation.
    return glm::inverse(plane) * Vec2(Screen::ToWorld(screen) - object.Position());
}

Rect ScreenBounds(const SceneObject& object) {
    const Mat4& toWorld = object.LocalToWorld();
    const Vec2 half = object.Size() / 2.F;
    const Vec2 center = LocalToScreenPoint(object, object.LocalRect().Center());
    // Each half side adds the absolute reach of its turned axis. A 2 by 2 square turned by 45
    // degrees reaches 0.707 + 0.707 = 1.414 to each side of its centre.
    const Vec2 reach =
        (glm::abs(Vec2(toWorld[0]) * half.x) + glm::abs(Vec2(toWorld[1]) * half.y)) / Screen::WorldUnitsPerPixel;
    return {center - reach, center + reach};
}

}  // namespace Engine

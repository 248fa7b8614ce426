// Conversions between screen points and the own space of an object.
#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace Engine {

class SceneObject;

Vec2 LocalToScreenPoint(const SceneObject& object, Vec2 local);
/// The point of the object's plane that shows at `screen`; none when it is seen edge-on or scaled to zero.
std::optional<Vec2> ScreenToLocalPoint(const SceneObject& object, Vec2 screen);
/// The smallest upright screen rectangle around the object's own.
Rect ScreenBounds(const SceneObject& object);

}  // namespace Engine

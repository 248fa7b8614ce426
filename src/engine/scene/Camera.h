// An orthographic view of the world, for converting between screen points, world points and rays.
#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Screen.h"

namespace Engine {

struct Ray {
    Vec3 origin{0};
    Vec3 direction = Axis::Forward;

    Vec3 At(float distance) const { return origin + direction * distance; }
};

class Camera : public Component {
public:
    /// The camera that the canvases are drawn through: it faces the world's origin, as `Screen` describes.
    static Camera& Main();

    /// The z of a screen point is its distance in front of the camera.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Ray ScreenPointToRay(Vec2 screen) const;

    /// Half the height of the view, in world units.
    float orthographicSize = Screen::WorldHeight / 2;
    float nearClipPlane = 0.3F;
    float farClipPlane = 1000;
    /// Set: it takes world points to clip space, and a mesh that lies wholly outside is not drawn.
    std::optional<Mat4> cullingMatrix;

private:
    float UnitsPerPixel() const { return 2 * orthographicSize / Screen::Height; }
};

}  // namespace Engine

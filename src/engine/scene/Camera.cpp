/*
 * Converts between world and screen by moving into the camera's own axes, where one factor scales
 * units to pixels and the middle of the screen is straight ahead.
 */
#include "engine/scene/Camera.h"

#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

constexpr Vec3 MainCameraPosition{0, 0, -100};

struct MainCamera {
    Ref<Camera> camera;
};

}  // namespace

// Made at first use, and made again if the reference has become empty.
Camera& Camera::Main() {
    auto& camera = Service<MainCamera>().camera;
    if (!camera) {
        camera = SceneObject::Create("MainCamera").Add<Camera>();
        camera->Owner().SetPosition(MainCameraPosition);
    }
    return *camera;
}

// The conjugate undoes the camera's unit rotation. `ScreenToWorldPoint` takes the same steps
// backwards, so change both together.
Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec3 seen = glm::conjugate(Owner().Rotation()) * (world - Owner().Position());
    return {Vec2(seen) / UnitsPerPixel() + Screen::Size() / 2.F, seen.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    const Vec3 seen{(Vec2(screen) - Screen::Size() / 2.F) * UnitsPerPixel(), screen.z};
    return Owner().Position() + Owner().Rotation() * seen;
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    return {ScreenToWorldPoint({screen, 0}), Owner().Rotation() * Axis::Forward};
}

}  // namespace Engine

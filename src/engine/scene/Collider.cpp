/*
 * Keeps a list of the colliders that are running, and casts rays by testing each of them in turn.
 * The enable and disable hooks come in pairs, so a collider is listed at most once.
 */
#include "engine/scene/Collider.h"

#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

struct EnabledColliders {
    std::vector<Collider*> all;
};

}  // namespace

void Collider::OnEnable() {
    Service<EnabledColliders>().all.push_back(this);
}

void Collider::OnDisable() {
    std::erase(Service<EnabledColliders>().all, this);
}

std::optional<float> Collider::Intersect(const Ray& ray) const {
    // Solves origin + distance * direction = pivot + x * right + y * up by Cramer's rule.
    const Vec3 right = Owner().TransformVector(Axis::Right);
    // These carry the object's scale, so the solution below comes out in its unscaled local units,
    // measured from the pivot as `LocalRect` is.
    const Vec3 up = Owner().TransformVector(Axis::Up);
    const Vec3 normal = glm::cross(right, up);
    const float facing = glm::dot(ray.direction, normal);
    if (facing == 0) return std::nullopt;  // Edge-on, or scaled to nothing.

    const Vec3 offset = ray.origin - Owner().Position();
    // From (3, 0, -100) along (0, 0, 1), an unturned, unscaled rectangle at the origin gives
    // facing 1, distance 100 and local (3, 0). Distance counts in lengths of the ray's direction.
    const float distance = -glm::dot(offset, normal) / facing;
    const Vec2 local{glm::dot(ray.direction, glm::cross(offset, up)) / facing,
                     glm::dot(ray.direction, glm::cross(right, offset)) / facing};
    if (distance < 0 || !Owner().LocalRect().Contains(local)) return std::nullopt;
    return distance;
}

std::span<RayHit> Raycast(const Ray& ray, std::span<RayHit> buffer, float maxDistance, std::string_view layer) {
    std::size_t count = 0;
    for (auto* collider : Service<EnabledColliders>().all) {
        // A full buffer ends the search, and the hits kept need not be the nearest. A distance
        // equal to `maxDistance` still counts.
        if (count == buffer.size()) break;
        if (collider->Layer() != layer) continue;
        const auto distance = collider->Intersect(ray);
        if (distance && *distance <= maxDistance) buffer[count++] = {collider, *distance};
    }
    return buffer.first(count);
}

}  // namespace Engine

// Flat colliders, and the ray cast against them.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/scene/Camera.h"

namespace Engine {

/// Makes its object's rectangle something that a ray can hit, from either side.
class Collider : public Component {
public:
    explicit Collider(std::string layer) : layer(std::move(layer)) {}

    const std::string& Layer() const { return layer; }
    /// How far along the ray the rectangle lies, if the ray meets it.
    std::optional<float> Intersect(const Ray& ray) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string layer;
};

/// Valid for the current frame.
struct RayHit {
    Collider* collider = nullptr;
    float distance = 0;
};

/// Fills `buffer` with hits on `layer`, in no particular order, and returns the part that it filled.
std::span<RayHit> Raycast(const Ray& ray, std::span<RayHit> buffer, float maxDistance, std::string_view layer);

}  // namespace Engine

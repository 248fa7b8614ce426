// The hit tests.
#pragma once

#include "battle/input/IPhysicalSystem.h"
#include "engine/core/Architecture.h"
#include "engine/scene/Collider.h"

namespace Main {

/// Casts a ray against the cards. Of overlapping ones the rightmost wins; buttons and popups shield them all.
class RayPhysicalSystemImpl : public System, public IPhysicalSystem {
public:
    RaycastResult ClickResult(Vec2 clickPoint) override;

private:
    std::array<RayHit, 20> hits;
};

/// The base of the hit tests that find nothing.
class BasePhysicalSystem : public System, public IPhysicalSystem {
public:
    RaycastResult ClickResult(Vec2) override { return RaycastResult::None; }
};

class PhysicalSystemImpl : public BasePhysicalSystem {};
class GuidePhysicalSystemImpl : public BasePhysicalSystem {};

}  // namespace Main

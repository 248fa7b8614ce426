// Has a camera cull against a fixed, tilted frustum at this object's place, whatever its own projection is.
#pragma once

#include "common/Main.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Gizmos.h"

namespace Main {

class BoardCamera final : public Component, public IGizmoSource {
public:
    float fov = 60;
    float aspect = 1.777778F;
    /// Added to the object's own tilt.
    float eularXOffset = 0;
    /// Unset: the main camera, from the first use on.
    Ref<Camera> cam;

    Camera& Cam();
    void OnDrawGizmos(Gizmos& gizmos) override;

private:
    void OnEnable() override;
    void OnDisable() override { beforeCulling.Reset(); }
    void OnPreCull();

    Subscription beforeCulling;
};

}  // namespace Main

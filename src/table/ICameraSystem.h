// Holds the battle's camera, for whatever converts between the screen and the table.
#pragma once

#include "common/Main.h"
#include "engine/core/Architecture.h"
#include "engine/scene/Camera.h"

namespace Main {

class ICameraSystem {
public:
    virtual ~ICameraSystem() = default;

    /// Empty until the battle has set it.
    virtual Ref<Camera> GetCamera() const = 0;
    virtual void SetCamera(Ref<Camera> value) = 0;
};

class CameraSystemImpl final : public System, public ICameraSystem {
public:
    Ref<Camera> GetCamera() const override { return camera; }
    void SetCamera(Ref<Camera> value) override { camera = std::move(value); }

private:
    Ref<Camera> camera;
};

}  // namespace Main

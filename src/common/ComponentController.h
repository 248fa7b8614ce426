// The base of every game component that is not a form.
#pragma once

#include "common/ControllerServices.h"
#include "engine/core/Architecture.h"
#include "engine/core/Task.h"
#include "engine/scene/SceneObject.h"

namespace Main {

class ComponentController : public Component, public ControllerServices {
protected:
    void Awake() override {
        FetchServices();
        OnAwake();
    }

    /// The component's own set-up; the services are there.
    virtual void OnAwake() {}
};

}  // namespace Main

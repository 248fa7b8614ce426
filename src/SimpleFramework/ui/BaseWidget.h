// A part of a form that is shown and hidden as forms are: by its scale.
#pragma once

#include "common/Main.h"
#include "engine/core/Task.h"
#include "engine/scene/SceneObject.h"

namespace SimpleFramework {

class BaseWidget : public Component {
public:
    void SetActive(bool isActive) { Owner().SetLocalScale(isActive ? 1.F : 0.F); }
    virtual Task<> OnShow() { return {}; }
};

}  // namespace SimpleFramework

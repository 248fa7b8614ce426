// Shrinks chosen objects on a screen that is narrower than 9:16.
#pragma once

#include "app/service/AppState.h"
#include "engine/scene/SceneObject.h"

namespace Main {

class ResolutionScaler final : public Component {
public:
    std::vector<Ref<SceneObject>> trans;

protected:
    void Awake() override {
        for (const auto& object : trans) object->SetLocalScale(Service<AppState>().resolutionWholeScale);
    }
};

}  // namespace Main

// Chooses whether the canvas on its object scales with the screen's width or with its height.
#pragma once

#include "common/Main.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Canvas.h"

namespace Main {

class AutoResolution final : public Component {
protected:
    void Awake() override {
        constexpr float WidestByHeight = 16.F / 9;
        if (auto* scaler = Owner().Get<CanvasScaler>()) {
            scaler->SetMatchWidthOrHeight(Screen::Width() / Screen::Height > WidestByHeight ? 0 : 1);
        }
    }
};

}  // namespace Main

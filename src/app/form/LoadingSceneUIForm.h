// A screen with a bar, for the wait between two scenes.
#pragma once

#include "SimpleFramework/ui/BaseUIForm.h"
#include "engine/ui/Image.h"

namespace Main {

class LoadingSceneUIForm final : public BaseUIForm<LoadingSceneUIForm> {
public:
    enum class EElement { IMG_LoadingBarValue };

private:
    ElementTable Elements() const override {
        return {{EElement::IMG_LoadingBarValue, "LoadingBar/Value", Kind<Image>}};
    }
};

}  // namespace Main

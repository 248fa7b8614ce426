// Sounds every click of the button on its object, in place of the click that the application plays for any button.
#pragma once

#include "common/Main.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "rules/definition/SoundConfig.h"

namespace Main {

class ButtonClickSoundPlay final : public Component {
public:
    ButtonClickSoundPlay() = default;
    explicit ButtonClickSoundPlay(ESoundType soundType) : useCustom(true), soundType(soundType) {}

    bool useCustom = false;
    ESoundType soundType = ESoundType::UI;

    void PlayUISound() const;

protected:
    void OnEnable() override;
    void OnDisable() override { click.Reset(); }

private:
    Subscription click;
};

}  // namespace Main

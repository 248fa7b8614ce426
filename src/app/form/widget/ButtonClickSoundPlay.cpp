/*
 * Plays a sound for each click of the button on its object, from enabling until disabling.
 */
#include "app/form/widget/ButtonClickSoundPlay.h"

#include "app/service/ISoundSystem.h"
#include "engine/core/Architecture.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"

namespace Main {

void ButtonClickSoundPlay::OnEnable() {
    auto* button = Owner().Get<Button>();
    if (!button) return;
    button->silent = true;
    click = button->onClick.Connect([this] { PlayUISound(); });
}

void ButtonClickSoundPlay::PlayUISound() const {
    // Setting `soundType` alone has no effect, since it is read only when `useCustom` is true.
    GetSystem<ISoundSystem>()->PlaySoundEffect(useCustom ? soundType : ESoundType::UI);
}

}  // namespace Main

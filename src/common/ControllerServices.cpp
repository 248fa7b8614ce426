/*
 * Fills the pointers that stay null until `ComponentController::Awake` calls this, ahead of
 * `OnAwake`, so that the set-up can use them.
 */
#include "common/ControllerServices.h"

#include "engine/core/Architecture.h"

namespace Main {

void ControllerServices::FetchServices() {
    animationUtility = GetUtility<IAnimationUtility>();
    localizationSystem = GetSystem<ILocalizationSystem>();
    themeSystem = GetSystem<IThemeSystem>();
    themeInfo = GetModel<IThemeInfo>();
    soundSystem = GetSystem<ISoundSystem>();
}

}  // namespace Main

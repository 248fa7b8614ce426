// The five services that every game component and game form has at hand from its creation on.
#pragma once

#include "common/Main.h"

namespace Main {

class IAnimationUtility;
class ILocalizationSystem;
class IThemeSystem;
class IThemeInfo;
class ISoundSystem;

struct ControllerServices {
    IAnimationUtility* animationUtility = nullptr;
    ILocalizationSystem* localizationSystem = nullptr;
    IThemeSystem* themeSystem = nullptr;
    IThemeInfo* themeInfo = nullptr;
    ISoundSystem* soundSystem = nullptr;

protected:
    void FetchServices();
};

}  // namespace Main

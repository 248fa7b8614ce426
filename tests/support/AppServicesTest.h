// The fixture for what needs no more of the container than the store, the settings, resources, texts and themes.
#pragma once

#include "app/service/AssetResourceSystemImpl.h"
#include "app/service/LocalizationSystemImpl.h"
#include "app/service/PrefsPersistenceUtilityImpl.h"
#include "app/service/SoundSystemImpl.h"
#include "app/service/ThemeInfoImpl.h"
#include "app/service/ThemeSystemImpl.h"
#include "progress/model/SettingsInfoImpl.h"
#include "services/platform/AndroidPlatformUtilityImpl.h"
#include "support/EngineTest.h"

namespace Main {

class AppServicesTest : public EngineTest {
protected:
    /// Enough for the loads that the systems start, and for those that follow them.
    static constexpr int LoadFrames = 3;

    /// Builds the container, whose loads are then in flight.
    static void StartServices() {
        Install([](Architecture& app) {
            app.RegisterUtility<IPersistenceUtility, PrefsPersistenceUtilityImpl>();
            app.RegisterUtility<IPlatformUtility, AndroidPlatformUtilityImpl>();
            app.RegisterModel<ISettingsInfo, SettingsInfoImpl>();
            app.RegisterModel<IThemeInfo, ThemeInfoImpl>();
            app.RegisterSystem<IResourcesSystem, AssetResourceSystemImpl>();
            app.RegisterSystem<ISoundSystem, SoundSystemImpl>();
            app.RegisterSystem<IThemeSystem, ThemeSystemImpl, ThemeSystemImpl>();
            app.RegisterSystem<ILocalizationSystem, LocalizationSystemImpl>();
        });
        Architecture::Build();
    }

    void LoadServices() {
        StartServices();
        Step(LoadFrames);
    }
};

}  // namespace Main

// The fixture of the ad policy and analytics: both systems, on the real models that they read.
#pragma once

#include "app/service/PrefsPersistenceUtilityImpl.h"
#include "engine/scene/SceneObject.h"
#include "progress/model/AppInfoImpl.h"
#include "progress/model/ExpInfoImpl.h"
#include "progress/model/StatisticInfoImpl.h"
#include "rules/round/RoundModels.h"
#include "rules/round/RuleInfoImpl.h"
#include "services/ads/ADInfoImpl.h"
#include "services/ads/ADSystemImpl.h"
#include "services/analytics/AppDataCollectInfoImpl.h"
#include "services/analytics/ServiceAppDataCollectSystemImpl.h"
#include "support/EngineTest.h"

namespace Main {

// Services are looked up through the container of the current runtime, so `InstallServices` is
// kept apart from the constructor and static: a test that calls `Relaunch` has to call it again
// before it looks up a model or system.
class ServicesTest : public EngineTest {
protected:
    // The base class has already started the runtime when this body runs, so there is one to
    // install into.
    ServicesTest() { InstallServices(); }

    static void InstallServices() {
        // The lambda only lists the types. It runs from the container's `Init`, not at this line.
        Install([](Architecture& container) {
            container.RegisterUtility<IPersistenceUtility, PrefsPersistenceUtilityImpl>();
            container.RegisterModel<IBattleInfo, BattleInfoImpl>();
            container.RegisterModel<IRoundInfo, RoundInfoImpl>();
            container.RegisterModel<IBattleRuleInfo, RuleInfoImpl>();
            container.RegisterModel<IExpInfo, ExpInfoImpl>();
            container.RegisterModel<IStatisticInfo, StatisticInfoImpl>();
            container.RegisterModel<IAppInfo, AppInfoImpl>();
            container.RegisterModel<IAppDataCollectInfo, AppDataCollectInfoImpl>();
            container.RegisterModel<IADInfo, ADInfoImpl>();
            container.RegisterSystem<IAppDataCollectSystem, ServiceAppDataCollectSystemImpl>();
            container.RegisterSystem<IADSystem, ADSystemImpl>();
        });
    }

    // Puts a new component on a new scene object. A second call does not find the first one but
    // adds another.
    template <class T>
    static T& Place() {
        return SceneObject::Create("Service").Add<T>();
    }
};

}  // namespace Main

/*
 * Binds the types that the game looks up to the classes that serve them. `Boot` installs this
 * container before it builds the boot scene, so that the scene's components and forms can fetch
 * systems, models and utilities from it. The list is also a schedule: among the models, and among
 * the systems, a line higher up is initialised earlier. Where a model stands relative to a system
 * makes no difference, as the models go first in any case.
 */
#include "app/boot/AppArchitecture.h"

#include "app/service/AssetResourceSystemImpl.h"
#include "app/service/DevInfoImpl.h"
#include "app/service/DynamicFontSystemImpl.h"
#include "app/service/LocalizationSystemImpl.h"
#include "app/service/PrefsPersistenceUtilityImpl.h"
#include "app/service/SoundSystemImpl.h"
#include "app/service/ThemeInfoImpl.h"
#include "app/service/ThemeSystemImpl.h"
#include "battle/input/HybridInteractionSystemImpl.h"
#include "battle/input/PhysicalSystems.h"
#include "common/AnimationUtilityImpl.h"
#include "progress/model/AchievementInfoImpl.h"
#include "progress/model/AchievementSystemImpl.h"
#include "progress/model/AppInfoImpl.h"
#include "progress/model/ExpInfoImpl.h"
#include "progress/model/ExpSystemImpl.h"
#include "progress/model/PropertyInfoImpl.h"
#include "progress/model/PropertySystemImpl.h"
#include "progress/model/SettingsInfoImpl.h"
#include "progress/model/StatisticInfoImpl.h"
#include "progress/model/TaskInfoImpl.h"
#include "progress/model/TaskSystemImpl.h"
#include "rules/ai/AIInfoImpl.h"
#include "rules/ai/AISystemImpl.h"
#include "rules/ai/AIUtilityImpl.h"
#include "rules/pile/DefaultManipulateSystem.h"
#include "rules/pile/PileInfoImpl.h"
#include "rules/pile/PileSystemImpl.h"
#include "rules/round/BattleSystemImpl.h"
#include "rules/round/GameEnvSystemImpl.h"
#include "rules/round/RoundModels.h"
#include "rules/round/RoundSystemImpl.h"
#include "rules/round/RuleInfoImpl.h"
#include "rules/round/SkillSystemImpl.h"
#include "rules/unit/UnitModels.h"
#include "rules/unit/UnitSystemImpl.h"
#include "rules/unit/VirtualSystemImpl.h"
#include "services/ads/ADInfoImpl.h"
#include "services/ads/ADSystemImpl.h"
#include "services/analytics/AppDataCollectInfoImpl.h"
#include "services/analytics/ServiceAppDataCollectSystemImpl.h"
#include "services/platform/AndroidPlatformUtilityImpl.h"
#include "table/ICameraSystem.h"
#include "table/arrange/CardArrangeUtilityImpl.h"
#include "table/card/CardSystemImpl.h"

namespace Main {

// Models are initialised in this order, and then systems.
void AppArchitecture::Init() {
    // Stands above the models, yet is initialised after them. What the place decides is that it
    // comes first among the systems.
    RegisterSystem<IDynamicFontSystem, DynamicFontSystemImpl>();
    // The first argument is the key, so callers such as `AppRoot::DailyFirstOpen` name only the
    // interface. Another implementation is put in place by changing the second argument here, with
    // no change to them.
    RegisterUtility<IPersistenceUtility, PrefsPersistenceUtilityImpl>();
    RegisterUtility<IPlatformUtility, AndroidPlatformUtilityImpl>();
    RegisterUtility<IAIUtility, AIUtilityImpl>();
    // The first model to be initialised. A model that relies on another one in its own
    // initialisation has to stand below it, so check what a class reads before moving its line.
    RegisterModel<IBattleInfo, BattleInfoImpl>();
    RegisterModel<IRoundInfo, RoundInfoImpl>();
    RegisterModel<IPileInfo, PileInfoImpl>();
    RegisterModel<IBattleRuleInfo, RuleInfoImpl>();
    RegisterModel<IExpInfo, ExpInfoImpl>();
    RegisterModel<IVirtualInfo, VirtualInfoImpl>();
    RegisterModel<IUnitInfo, UnitInfoImpl>();
    RegisterModel<IAchievementInfo, AchievementInfoImpl>();
    RegisterModel<IStatisticInfo, StatisticInfoImpl>();
    RegisterModel<IRoundResultInfo, RoundResultInfoImpl>();
    RegisterModel<IPropertyInfo, PropertyInfoImpl>();
    RegisterModel<ITaskInfo, TaskInfoImpl>();
    RegisterModel<ISettingsInfo, SettingsInfoImpl>();
    RegisterModel<IAppInfo, AppInfoImpl>();
    RegisterModel<IAppDataCollectInfo, AppDataCollectInfoImpl>();
    RegisterModel<IADInfo, ADInfoImpl>();
    RegisterModel<IDevInfo, DevInfoImpl>();
    RegisterModel<IGameEnvInfo, GameEnvInfoImpl>();
    RegisterModel<IAIInfo, AIInfoImpl>();
    // By the time this one is initialised, all the models are, also `IThemeInfo` further down.
    RegisterSystem<IBattleSystem, BattleSystemImpl>();
    RegisterSystem<IRoundSystem, RoundSystemImpl>();
    RegisterSystem<IManipulateSystem, DefaultManipulateSystem>();
    RegisterSystem<IAISystem, AISystemImpl>();
    RegisterSystem<IUnitSystem, UnitSystemImpl>();
    RegisterSystem<IHandSystem, HandSystemImpl>();
    RegisterSystem<IExpSystem, ExpSystemImpl>();
    RegisterSystem<IResourcesSystem, AssetResourceSystemImpl>();
    RegisterSystem<IVirtualSystem, VirtualSystemImpl>();
    RegisterSystem<IAchievementSystem, AchievementSystemImpl>();
    RegisterSystem<IPropertySystem, PropertySystemImpl>();
    RegisterSystem<ITaskSystem, TaskSystemImpl>();
    RegisterSystem<ISoundSystem, SoundSystemImpl>();
    RegisterSystem<IAppDataCollectSystem, ServiceAppDataCollectSystemImpl>();
    RegisterSystem<IADSystem, ADSystemImpl>();
    RegisterSystem<IShuffleSystem, RandomShuffleStrategySystemImpl>();
    RegisterSystem<IGameEnvSystem, GameEnvSystemImpl>();
    // The argument after the class is a further type under which this system is found.
    RegisterSystem<IInteractionSystem, HybridInteractionSystemImpl, IGestureInterrupter>();
    RegisterSystem<IPileSystem, PileSystemImpl>();
    // The ray version is the one that answers to the interface. `PhysicalSystemImpl` and
    // `GuidePhysicalSystemImpl` below have keys of their own, so they stand beside it and do not
    // replace it.
    RegisterSystem<IPhysicalSystem, RayPhysicalSystemImpl>();
    RegisterSystem<ISkillSystem, SkillSystemImpl>();
    RegisterUtility<IAnimationUtility, AnimationUtilityImpl>();
    RegisterUtility<ICardArrangeUtility, CardArrangeUtilityImpl>();
    // The last model in the order, though many systems are listed above it.
    RegisterModel<IThemeInfo, ThemeInfoImpl>();
    RegisterSystem<IThemeSystem, ThemeSystemImpl>();
    // Found as `IRoundTable` too, in the same way as the interaction system above.
    RegisterSystem<ICardSystem, CardSystemImpl, IRoundTable>();
    RegisterSystem<ICameraSystem, CameraSystemImpl>();
    // Key and class are the same here and on the next line, so callers have to name the concrete
    // class.
    RegisterSystem<PhysicalSystemImpl, PhysicalSystemImpl>();
    RegisterSystem<GuidePhysicalSystemImpl, GuidePhysicalSystemImpl>();
    // The last system to be initialised, so no other system can count on it being ready during its
    // own initialisation.
    RegisterSystem<ILocalizationSystem, LocalizationSystemImpl>();
}

}  // namespace Main

/*
 * Looks up its partners at start, loads the achievement table in the background, and turns earned
 * points into levels.
 */
#include "progress/model/AchievementSystemImpl.h"

#include "app/service/IResourcesSystem.h"
#include "progress/model/IAchievementInfo.h"
#include "progress/model/IPropertySystem.h"

namespace Main {

void AchievementSystemImpl::OnInit() {
    propertySystem = GetSystem<IPropertySystem>();
    achievementInfo = GetModel<IAchievementInfo>();
    // The task is not awaited, so OnInit can return before the table and the items are there.
    LoadConfig().Forget();
}

Task<> AchievementSystemImpl::LoadConfig() {
    auto* resources = GetSystem<IResourcesSystem>();
    config = co_await resources->LoadResourceAsync<AchievementConfig>("AchievementConfig", EResourceGroup::Config);
    for (const auto element : EnumValues<EAchievementElement>()) {
        // Elements without an item are entered with null.
        itemDic.emplace(element, EAchievementElementExt::GetItem(element));
    }
}

void AchievementSystemImpl::IncreasePointExp(int exp) {
    auto [level, points] = achievementInfo->AchievementPointExp().Get();
    // Passes on the full amount, whatever the level cap below cuts off.
    propertySystem->AddAchievementPoint(exp);

    // One gain can cross several levels. Were PointsPerLevel 100, then 80 points at level 1 plus
    // 150 would make 230, and end at level 3 with 30 if the cap lies higher.
    for (points += exp; points >= PointsPerLevel; points -= PointsPerLevel) {
        level = std::min(level + 1, MaxPointLevel);
        if (level == MaxPointLevel) {
            // At the top level the points stay pinned at a full bar. A further gain enters the
            // loop again and ends in the same state.
            points = PointsPerLevel;
            break;
        }
    }
    // Level and points were copied out above and are written back once, so the steps in between
    // are not published.
    achievementInfo->AchievementPointExp().Set({level, points});
}

}  // namespace Main

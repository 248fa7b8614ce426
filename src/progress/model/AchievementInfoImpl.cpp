/*
 * Gives every achievement element a starting entry, then registers the properties with Persist.
 */
#include "progress/model/AchievementInfoImpl.h"

namespace Main {

void AchievementInfoImpl::OnInit() {
    BaseModel::OnInit();
    for (const auto element : EnumValues<EAchievementElement>()) {
        elementExps->Set(element, AchievementExp::Zero);
        rewardAccept->Set(element, EAchievementLevel::None);
    }
    // The strings are storage keys: renaming one would part the property from values saved under
    // the old name.
    Persist(elementExps, "ElementExps");
    Persist(rewardAccept, "RewardAccept");
    Persist(achievementPointExp, "AchievementPointExp");
    Persist(achievementPointRewardAccept, "AchievementPointRewardAccept");
}

}  // namespace Main

// The stored model behind `IAchievementInfo`.
#pragma once

#include "common/BaseModel.h"
#include "progress/model/IAchievementInfo.h"

namespace Main {

// Holds achievement progress in four observable properties and hands each out by mutable
// reference, so callers change the model's own state and not a copy. OnInit fills the two
// dictionaries with an entry for each element before the properties are registered for storage.
class AchievementInfoImpl final : public BaseModel, public IAchievementInfo {
public:
    DictionaryProperty<EAchievementElement, AchievementExp>& ElementExps() override { return elementExps; }
    DictionaryProperty<EAchievementElement, EAchievementLevel>& RewardAccept() override { return rewardAccept; }
    Observable<LevelExp>& AchievementPointExp() override { return achievementPointExp; }
    Observable<int>& AchievementPointRewardAccept() override { return achievementPointRewardAccept; }

private:
    void OnInit() override;

    DictionaryProperty<EAchievementElement, AchievementExp> elementExps;
    DictionaryProperty<EAchievementElement, EAchievementLevel> rewardAccept;
    // Level and points travel as one value, so an observer never sees a new level with old points.
    Observable<LevelExp> achievementPointExp{LevelExp::Zero};
    Observable<int> achievementPointRewardAccept;
};

}  // namespace Main

// How far the player has come with each achievement, and which rewards have been collected.
#pragma once

#include "common/Bindables.h"
#include "engine/core/Observable.h"
#include "rules/definition/ProgressConfig.h"

namespace Main {

class IAchievementInfo {
public:
    virtual ~IAchievementInfo() = default;

    virtual DictionaryProperty<EAchievementElement, AchievementExp>& ElementExps() = 0;
    /// The highest level whose reward was collected.
    virtual DictionaryProperty<EAchievementElement, EAchievementLevel>& RewardAccept() = 0;
    /// The achievement-point level, and the points within it.
    virtual Observable<LevelExp>& AchievementPointExp() = 0;
    /// How many of those levels have had their reward collected.
    virtual Observable<int>& AchievementPointRewardAccept() = 0;
};

}  // namespace Main

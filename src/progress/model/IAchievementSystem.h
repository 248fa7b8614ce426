// The achievement table, and the level that the points of its rewards add up to.
#pragma once

#include "rules/definition/ProgressConfig.h"

namespace Main {

class IAchievementSystem {
public:
    static constexpr int PointsPerLevel = 100;
    static constexpr int MaxPointLevel = 15;

    virtual ~IAchievementSystem() = default;

    /// Null until it has loaded.
    virtual const AchievementConfig* GetConfig() const = 0;

    /// Adds points to the wallet and to the level's bar, which stays full at the last level. Does not save.
    virtual void IncreasePointExp(int exp) = 0;
};

}  // namespace Main

/*
 * Holds the step and lookup rules of achievements, tasks and daily sign-in, together with the JSON
 * bindings of their records. Levels stop at the top while sign-in days wrap round, and lookups
 * without a match return a default or 0 instead of failing.
 */
#include "rules/definition/ProgressConfig.h"

#include <algorithm>

#include "rules/definition/RecordJson.h"

namespace Main {

std::string ExpItem::ToString() const {
    return fmt::format("[Type: {}, Exp: {}]", type, exp);
}

EAchievementLevel EAchievementLevelExt::Next(EAchievementLevel level) {
    // None is handled by itself, so the first step up does not depend on its number.
    if (level == EAchievementLevel::None) return EAchievementLevel::Bronze;
    // Diamond stays Diamond, and a number above it is brought back to it.
    if (level >= EAchievementLevel::Diamond) return EAchievementLevel::Diamond;
    return static_cast<EAchievementLevel>(static_cast<int>(level) + 1);
}

bool EAchievementLevelExt::GreatEqual(EAchievementLevel level, EAchievementLevel other) {
    // A requirement of None is met by every level, None included. A level of None meets no other
    // requirement, whatever its number.
    return other == EAchievementLevel::None || (level != EAchievementLevel::None && level >= other);
}

TaskGroup TaskConfig::GetGroup(ETaskGroup group) const {
    const auto found = std::ranges::find(groups, group, &TaskGroup::group);
    // Returns a copy, so changing the result leaves the configuration as it was. An unknown group
    // yields a default TaskGroup.
    return found == groups.end() ? TaskGroup{} : *found;
}

EDayOfSeven DayOfSevenExt::Next(EDayOfSeven day) {
    // Seven, or anything above it, starts again at One.
    return day >= EDayOfSeven::Seven ? EDayOfSeven::One : static_cast<EDayOfSeven>(static_cast<int>(day) + 1);
}

int DayOfSevenExt::SignInCoins(EDayOfSeven day) {
    constexpr std::array coins{10, 20, 30, 40, 50, 60, 100};
    // The day's number is the index, so One to Seven must stay numbered 0 to 6 to match the seven
    // amounts: One pays 10 and Seven pays 100. The range test keeps other values away from the
    // array.
    return day >= EDayOfSeven::One && day <= EDayOfSeven::Seven ? coins[static_cast<int>(day)] : 0;
}

int DayOfSevenExt::SignInUndo(EDayOfSeven day) {
    constexpr int lastDayUndos = 3;
    return day == EDayOfSeven::Seven ? lastDayUndos : 0;
}

VANTOR_STORED_RECORD(LevelExp, level, currentExp)
VANTOR_STORED_RECORD(PropertyChange, type, value)
VANTOR_STORED_RECORD(AchievementExp, level, value)
VANTOR_STORED_RECORD(SignInTaskInfo, curSignInDay, lastCollectDay)

VANTOR_CONFIG_RECORD(ExpItem, type, exp, desSprite, valueSprite)
VANTOR_CONFIG_RECORD(ExpItemConfig, items)
VANTOR_CONFIG_RECORD(AchievementReward, level, coin, diamond, point)
VANTOR_CONFIG_RECORD(AchievementItem, element, type, upgradeValue, level, point, icons)
VANTOR_CONFIG_RECORD(AchievementConfig, rewards, items)
VANTOR_CONFIG_RECORD(TaskItem, itemName, totalProgress, arg, descKey)
VANTOR_CONFIG_RECORD(TaskGroup, groupName, group, items)
VANTOR_CONFIG_RECORD(TaskConfig, groups)

}  // namespace Main

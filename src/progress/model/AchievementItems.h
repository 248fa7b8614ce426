// The objects that stand for single achievements. None of them tracks any progress.
#pragma once

#include <memory>

#include "rules/definition/ProgressConfig.h"

namespace Main {

class IAchievementItem {
public:
    virtual ~IAchievementItem() = default;
};

class BaseAchievementItem : public IAchievementItem {
protected:
    BaseAchievementItem() = default;
};

namespace AchievementItems {
class Trickster final : public BaseAchievementItem {};
class Champion final : public BaseAchievementItem {};
class CompetitiveChampion final : public BaseAchievementItem {};
class Skilled final : public BaseAchievementItem {};
class Obsessed final : public BaseAchievementItem {};
class MoonShooter final : public BaseAchievementItem {};
class Untouchable final : public BaseAchievementItem {};
class Professional final : public BaseAchievementItem {};
class Mountaineer final : public BaseAchievementItem {};
class Legendary final : public BaseAchievementItem {};
class Ouch final : public BaseAchievementItem {};
class MilesAhead final : public BaseAchievementItem {};
class Heartbreaker final : public BaseAchievementItem {};
class NightOwl final : public BaseAchievementItem {};
class Unstoppable final : public BaseAchievementItem {};
class Grandmaster final : public BaseAchievementItem {};
class CardCollector final : public BaseAchievementItem {};
class Beginner final : public BaseAchievementItem {};
}  // namespace AchievementItems

namespace EAchievementElementExt {
/// A new item of the element's class; null for `ChaseTheLady` and `AceHater`, which have none.
std::unique_ptr<IAchievementItem> GetItem(EAchievementElement element);
}  // namespace EAchievementElementExt

}  // namespace Main

// Loads the table "AchievementConfig" and keeps the achievement-point level.
#pragma once

#include <map>

#include "engine/core/Architecture.h"
#include "engine/scene/Assets.h"
#include "progress/model/AchievementItems.h"
#include "progress/model/IAchievementSystem.h"

namespace Main {

// Serves the achievement table once it has been loaded and advances the point level, which itself
// lives in the achievement model.
class IAchievementInfo;
class IPropertySystem;

class AchievementSystemImpl final : public System, public IAchievementSystem {
public:
    // Without a table until LoadConfig has received it, so callers should check the result for
    // null.
    const AchievementConfig* GetConfig() const override { return config.get(); }
    void IncreasePointExp(int exp) override;

private:
    void OnInit() override;
    Task<> LoadConfig();

    IPropertySystem* propertySystem = nullptr;
    IAchievementInfo* achievementInfo = nullptr;
    Asset<AchievementConfig> config;
    // Owns the items. It is filled after the table has arrived, and some of its values are null.
    std::map<EAchievementElement, std::unique_ptr<IAchievementItem>> itemDic;
};

}  // namespace Main

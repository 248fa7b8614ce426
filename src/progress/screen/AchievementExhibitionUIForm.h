// The achievements screen: the player's achievement level with its rewards, and every achievement, two to a page.
#pragma once

#include "common/BaseControllerUIForm.h"
#include "rules/definition/ProgressConfig.h"

namespace Main {

class IAchievementInfo;

class AchievementExhibitionUIForm final : public BaseControllerUIForm<AchievementExhibitionUIForm> {
public:
    enum class EElement {
        BTN_Back,
        BTN_Avator,
        IMG_Avatar,
        RTX_Level,
        CS_Point_Progress,
        RT_AchievementCurrent,
        RTX_AchievementValue,
        RTX_NextLevelReward,
        BTN_AcceptReward,
        CS_DetailItems_StepScroll,
        BTN_ArrowBtn,
        IMG_ScrollArrow,
        CS_InfoTip_AchievementItemInfo,
    };

    /// Gives way: the screen never stays under another.
    Task<> OnCover(FormType other) override;

private:
    using enum EElement;

    ElementTable Elements() const override;
    Task<> ControllerInitialize() override;
    Task<bool> OnExit() override;

    void SetUpPages();
    void OnPageScroll(float percent);
    Task<> ArrowBlink();

    Task<> RefreshAchievementLevel(LevelExp levelExp);
    void ShowPoints(float points);
    void UpdatePointRewardToCollect();
    void CollectPointReward();
    void BackHome();

    IAchievementInfo* achievementInfo = nullptr;
    /// From the click on a level reward to its grant.
    bool isCollecting = false;
    /// What the level and the bar last showed.
    LevelExp preExp = LevelExp::None;
};

}  // namespace Main

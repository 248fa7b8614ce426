// Presents a reward. It grants nothing itself: the opener's grant runs when the player collects.
#pragma once

#include "engine/core/Signal.h"
#include "engine/render/Sprite.h"
#include "progress/popup/BasePopupUIForm.h"
#include "rules/definition/ProgressConfig.h"

namespace Main {

class RewardUIForm final : public BasePopupUIForm<RewardUIForm> {
public:
    enum class EElement {
        ANR_Init,
        RT_BGLight,
        CS_Effect_CanvasParticles,
        CG_Coin,
        RTX_Coin,
        CG_Undo,
        RTX_Undo,
        CG_Sprite,
        IMG_Sprite,
        CG_AchievementPoint,
        RTX_AchievementPoint,
        CG_AchievementExp,
        RTX_AchievementExp,
        CG_ThemePoint,
        RTX_ThemePoint,
        BTN_TipToClose,
    };

    /// Set by the opener. Only lines with a value above 0 are shown.
    std::vector<PropertyChange> rewards;
    /// The picture of a theme reward.
    Sprite rewardSprite;
    /// Emitted once, when the player collects and before the game is saved.
    Signal<> onClose;

    /// One line for each property type, at the type's number. All are 0 but those given.
    static std::vector<PropertyChange> BuildRewards(std::initializer_list<PropertyChange> granted = {});
    /// Opens the popup with these lines. `grant` may outlive whoever offers it.
    static void Offer(std::vector<PropertyChange> lines, std::function<void()> grant);

private:
    using enum EElement;

    ElementTable Elements() const override;
    void AfterPopup() override { Present().Forget(); }
    Task<bool> OnExit() override;

    Task<> Present();
    Task<> ShowReward();
    void ShowSprite();
    void Close();
};

}  // namespace Main

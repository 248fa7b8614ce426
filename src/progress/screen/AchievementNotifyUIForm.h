// A toast: the banner of an achievement comes down from the top edge, stays a while, and goes back.
#pragma once

#include <array>

#include "common/BaseControllerUIForm.h"
#include "engine/render/Sprite.h"

namespace Main {

class AchievementNotifyUIForm final : public BaseControllerUIForm<AchievementNotifyUIForm> {
public:
    enum class EElement { RT_Item, IMG_BG, IMG_Icon, RTX_Text };

    /// The banner's background for each achievement level; set by the template.
    std::array<Sprite, 4> bgLevel;
    bool achievementPlaying = false;

    Task<> ShowAchievementAni();
    void StartPlay() { achievementPlaying = false; }

private:
    using enum EElement;

    ElementTable Elements() const override;
    Task<bool> OnExit() override { return FromResult(false); }
};

}  // namespace Main

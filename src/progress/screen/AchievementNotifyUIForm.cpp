/*
 * Slides the banner in, holds it and slides it out as one awaited sequence, so a caller resumes
 * after the whole visit of 1.2 + 3 + 1.2 = 5.4 s.
 */
#include "progress/screen/AchievementNotifyUIForm.h"

#include "common/EAnimationGroup.h"
#include "common/IAnimationUtility.h"
#include "engine/animation/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Main {

ElementTable AchievementNotifyUIForm::Elements() const {
    return {
        {RT_Item, "Achievement", Kind<SceneObject>},
        {IMG_BG, "Achievement/BG", Kind<Image>},
        {IMG_Icon, "Achievement/Icon", Kind<Image>},
        {RTX_Text, "Achievement/Text", Kind<RichText>},
    };
}

Task<> AchievementNotifyUIForm::ShowAchievementAni() {
    constexpr float ShownY = -50;
    constexpr float SlideSeconds = 1.2F;
    constexpr float StaySeconds = 3;
    SceneObject& banner = *GetElement<SceneObject>(RT_Item);
    // The way back ends at the y read here, while the sequence is being built and before anything
    // moves. The banner must therefore be at rest, out of sight, when this is called.
    const Sequence visit = Tweens::NewSequence(this)
                               .Append(Tweens::AnchorMoveY(banner, ShownY, SlideSeconds))
                               .AppendInterval(StaySeconds)
                               .Append(Tweens::AnchorMoveY(banner, banner.AnchoredPosition().y, SlideSeconds));
    co_await animationUtility->AniAwaiter(visit, EAnimationGroup::Battle::Battle_Deal);
}

}  // namespace Main

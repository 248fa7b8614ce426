/*
 * Binds the named parts of the middle form and moves its overlays: the play order guide, the mask,
 * and two boards that wait below the screen. Both boards go through one slide routine, which
 * shares its animation group with the mask.
 */
#include "tutorial/GuidanceMiddleUIForm.h"

#include "app/service/ILocalizationSystem.h"
#include "common/IAnimationUtility.h"
#include "engine/animation/Tweens.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tutorial/GuidanceForms.h"
#include "tutorial/PlayOrderGuide.h"

namespace Main {

ElementTable GuidanceMiddleUIForm::Elements() const {
    return {
        {IMG_Mask, "Mask", Kind<Image>},
        {CS_Order_PlayOrderGuide, "PlayOrderGuide", Kind<PlayOrderGuide>},
        {RT_Penalty, "CardGuide/PenaltyCards", Kind<SceneObject>},
        {RTX_PlusOne, "CardGuide/PenaltyCards/+1", Kind<RichText>},
        {RTX_PlusThirteen, "CardGuide/PenaltyCards/+13", Kind<RichText>},
        {RT_Order, "CardGuide/CardOrder", Kind<SceneObject>},
    };
}

void GuidanceMiddleUIForm::AfterInitialize() {
    BaseControllerUIForm::AfterInitialize();
    // The template leaves these two labels without text, since each joins a figure to a translated
    // word.
    GetElement<RichText>(RTX_PlusOne)->SetText("+1 " + localizationSystem->GetLocalization("PointEach"));
    GetElement<RichText>(RTX_PlusThirteen)->SetText("+13 " + localizationSystem->GetLocalization("Points"));
}

Task<EPlayResult> GuidanceMiddleUIForm::ShowPlayOrder(float duration) const {
    return GetElement<PlayOrderGuide>(CS_Order_PlayOrderGuide)->Show(duration);
}

void GuidanceMiddleUIForm::HidePlayOrder() const {
    GetElement<PlayOrderGuide>(CS_Order_PlayOrderGuide)->Hide();
}

void GuidanceMiddleUIForm::ShowCardOrder(bool isShow) const {
    // From 16:9 to 2:1, a landscape screen takes the board lower.
    constexpr float Wide = 16.F / 9;
    constexpr float Widest = 2;
    // A ratio of 16:9 or less gives 0 and a height of 525; 2:1 or more gives 1 and 480. Halfway,
    // at about 1.89, the height is 502.5.
    const float wideness = Clamp01((Screen::Width() / Screen::Height - Wide) / (Widest - Wide));
    Slide(RT_Order, isShow, Lerp(525.F, 480.F, wideness));
}

void GuidanceMiddleUIForm::ShowPenaltyCards(bool isShow) const {
    constexpr float ShownY = 750;
    Slide(RT_Penalty, isShow, ShownY);
}

void GuidanceMiddleUIForm::SetMaskActive(bool isActive, float duration) const {
    // This stops a board that is still sliding, so a step that does both has to fade the mask
    // first.
    Guidance::FadeMask(*GetElement<Image>(IMG_Mask), isActive, duration);
}

void GuidanceMiddleUIForm::Slide(EElement board, bool isShow, float shownY) const {
    constexpr float Duration = 0.7F;
    // Height 0 puts a board's top edge on the bottom edge of the screen, out of sight.
    const Tween slide = Tweens::AnchorMoveY(*GetElement<SceneObject>(board), isShow ? shownY : 0, Duration);
    animationUtility->AniFireAndForget(slide.SetEase(isShow ? EEase::OutBack : EEase::InBack), Guidance::Group);
}

}  // namespace Main

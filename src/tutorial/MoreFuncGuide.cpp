/*
 * Plays the overlay's entrance, the swing of its hand and its closing. PlayGuide sets the hand
 * going, activates the object and fades the pieces in one after another; either button runs Close,
 * which fades the backdrop and deactivates the overlay. The swing is kept in handSeq, where
 * PlayHand and Close reach it.
 */
#include "tutorial/MoreFuncGuide.h"

#include "engine/animation/Tweens.h"
#include "engine/core/Architecture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progress/model/ISettingsInfo.h"
#include "rules/definition/Constants.h"
#include "rules/definition/Events.h"

namespace Main {
namespace {

constexpr float BackdropAlpha = 0.8F;
constexpr float FadeSeconds = 0.5F;
constexpr float PanelFadeSeconds = 0.7F;
constexpr float DeclineDelay = 1.5F;
constexpr float CloseSeconds = 0.3F;
constexpr float SwingDegrees = 40;
constexpr float SwingSeconds = 1;

}  // namespace

void MoreFuncGuide::OnAwake() {
    for (const auto& button : {notNow, newGame}) button->onClick.Connect(*this, [this] { Close().Forget(); });
}

Task<> MoreFuncGuide::PlayGuide() {
    PlayHand();
    Owner().SetActive(true);

    const auto sequence = Tweens::NewSequence(this)
                              .Append(Tweens::Fade(*bg, BackdropAlpha, FadeSeconds))
                              .Append(Tweens::Fade(*word1, 1, FadeSeconds));
    for (const auto& func : funcs) sequence.Append(Tweens::Fade(*func, 1, PanelFadeSeconds));
    // Touches are released after 0.5 + 0.5 + 3 * 0.7 + 0.5 + 0.5 = 4.1 seconds; the declining
    // button is fully there 2 seconds later, at 6.1.
    co_await sequence.Append(Tweens::Fade(*word2, 1, FadeSeconds))
        .Append(Tweens::Fade(*handImg, 1, FadeSeconds))
        .AppendCallback([] { SendEvent(UIEvents::UpdateUIInteractable{true}); })
        .AppendInterval(DeclineDelay)
        .Append(Tweens::Fade(*notNowCG, 1, FadeSeconds));
}

void MoreFuncGuide::PlayHand() {
    handSeq.Complete();
    // The pivot of the swing keeps its distance from the button, on whichever side of the screen that is.
    const float side = GetModel<ISettingsInfo>()->IsLeftHand().Get() ? -1 : 1;
    hand->Parent()->SetPosition(newGame->Owner().Position());
    // The sign is set afresh on the absolute value, so repeated calls do not flip the side: for a
    // right hand, both 60 and -60 give 60.
    hand->SetAnchoredPosition({side * std::abs(hand->AnchoredPosition().x), hand->AnchoredPosition().y});
    hand->SetLocalScale({side, 1, 1});
    hand->SetLocalRotation(NoRotation);

    handSeq = Tweens::NewSequence(this)
                  .Append(Tweens::LocalRotate(*hand, {0, 0, side * SwingDegrees}, SwingSeconds))
                  .Append(Tweens::LocalRotate(*hand, {0, 0, 0}, SwingSeconds))
                  .SetLoops(Tween::Forever)
                  .SetUnscaled();
}

Task<> MoreFuncGuide::Close() {
    handSeq.Complete();
    co_await Tweens::Fade(*bg, 0, CloseSeconds).SetUnscaled();
    Owner().SetActive(false);
    // The hand has to be clear again for a later PlayGuide to fade it in.
    handImg->SetColor(Constants::Colors::WhiteClear);
}

}  // namespace Main

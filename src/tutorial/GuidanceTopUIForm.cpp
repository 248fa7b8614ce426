/*
 * Shows the player typed text, a step counter, a pulsing button, a tapping hand and a support
 * bubble. Elements maps keys to objects of the template; the operations look their objects up by
 * key and set them directly or through tweens. The tweens run in one shared group, so
 * StopAnimations ends them together, and an operation that calls it does so before it starts its
 * own. Control goes back to the tutorial through Next, which sets the current GuidanceTimeline
 * playing again.
 */
#include "tutorial/GuidanceTopUIForm.h"

#include "common/IAnimationUtility.h"
#include "engine/animation/Tweens.h"
#include "engine/core/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tutorial/GuidanceForms.h"
#include "tutorial/GuidanceTimeline.h"

namespace Main {
namespace {

/// Seconds of each movement of the Next button and of the hand.
constexpr float Beat = 0.5F;

// The width goes in first, because the height that the text prefers depends on where its lines
// break at that width.
void FitHeight(const RichText& text, float width) {
    text.Owner().SetSize({width, 0});
    text.Owner().SetSize({width, text.PreferredHeight()});
}

}  // namespace

// Several keys share a path, since each reaches a different component of one object: "CanvasGroup"
// serves as button, group and image at once.
ElementTable GuidanceTopUIForm::Elements() const {
    return {
        {IMG_Mask, "Mask", Kind<Image>},
        {RT_Support, "Support", Kind<SceneObject>},
        {RTX_SupportText, "Support/SupportText", Kind<RichText>},
        {RT_SupportText, "Support/SupportText", Kind<SceneObject>},
        {BTN_Parent, "CanvasGroup", Kind<Button>},
        {CG_Parent, "CanvasGroup", Kind<CanvasGroup>},
        {IMG_Parent, "CanvasGroup", Kind<Image>},
        {RTX_GuideWord, "CanvasGroup/Top/Speak/Worlds", Kind<RichText>},
        {BTN_Exit, "CanvasGroup/Exit", Kind<Button>},
        {BTN_Next, "CanvasGroup/Next/NextBtn", Kind<Button>},
        {IMG_Next, "CanvasGroup/Next/NextBtn", Kind<Image>},
        {RT_Next, "CanvasGroup/Next/NextBtn", Kind<SceneObject>},
        {RTX_Progress, "CanvasGroup/Next/Progress", Kind<RichText>},
        {RT_Hand, "Hand", Kind<SceneObject>},
        {IMG_Hand, "Hand", Kind<Image>},
    };
}

void GuidanceTopUIForm::AfterInitialize() {
    BaseControllerUIForm::AfterInitialize();
    // The button stays dead until SetNextActive(true); taps on the parent are ruled separately, by
    // SetMaskInteractable.
    GetElement<Button>(BTN_Next)->SetInteractable(false);
    OnClick(BTN_Exit, [this] { ExitGuide(); });
    OnClick(BTN_Next, Next);
    OnClick(BTN_Parent, Next);
}

Task<bool> GuidanceTopUIForm::Exit() {
    ExitGuide();
    return FromResult(true);
}

void GuidanceTopUIForm::Next() {
    if (const auto driver = GuidanceTimeline::Current()) driver->SetPlaying(true);
}

void GuidanceTopUIForm::UpdateProgress(int current, int total) const {
    GetElement<RichText>(RTX_Progress)->SetText(Format("{0}/{1}", current, total));
}

void GuidanceTopUIForm::SetNextActive(bool isActive) const {
    constexpr float PulseScale = 1.1F;
    GetElement<Image>(IMG_Next)->SetSprite(isActive ? nextEnable : nextDisable);
    GetElement<Button>(BTN_Next)->SetInteractable(isActive);
    SceneObject& next = *GetElement<SceneObject>(RT_Next);
    // One round of the pulse takes 1.5 seconds: 0.5 to grow, 0.5 to shrink and 0.5 at rest. It
    // loops without end, so a later call that stops the group, such as PlayGuideWords, ends it
    // too; enable the button after such a call.
    if (isActive) {
        Animate(Tweens::NewSequence(this)
                    .Append(Tweens::Scale(next, PulseScale, Beat))
                    .Append(Tweens::Scale(next, 1, Beat))
                    .AppendInterval(Beat)
                    .SetLoops(Tween::Forever));
    } else {
        // The pulse may have left the button at a scale between 1 and 1.1. Stopping reaches the
        // whole group, so text that is still being typed stops as well.
        next.SetLocalScale(1);
        StopAnimations();
    }
}

void GuidanceTopUIForm::SetMaskInteractable(bool isInteractable) const {
    const auto button = GetElement<Button>(BTN_Parent);
    // Button and image sit on the same object. Both give up being raycast targets, so that a tap
    // is not caught here but can reach what lies beneath.
    button->SetInteractable(isInteractable);
    button->raycastTarget = isInteractable;
    GetElement<Image>(IMG_Parent)->raycastTarget = isInteractable;
}

Vec3 GuidanceTopUIForm::NextWorldPos() const {
    return GetElement<SceneObject>(RT_Next)->Position();
}

void GuidanceTopUIForm::PlayGuideWords(std::string_view words, float duration) const {
    StopAnimations();
    RichText& text = *GetElement<RichText>(RTX_GuideWord);
    text.SetText(words);
    // The whole text is measured before typing starts, so its box has the final height from the
    // first letter on.
    FitHeight(text, text.Owner().Size().x);
    text.visibleCharacters = 0;
    // The count is rounded to the nearest whole: halfway through 41 characters, 20.5 shows 21. At
    // progress 1 the full text is visible.
    Animate(Tweens::Progress(&text, duration, [&text](float progress) {
        text.visibleCharacters = static_cast<int>(std::lround(progress * static_cast<float>(text.CharacterCount())));
    }));
}

void GuidanceTopUIForm::ClearGuideWords() const {
    GetElement<RichText>(RTX_GuideWord)->SetText("");
}

Task<> GuidanceTopUIForm::ShowTopUI(bool isShow, float duration) {
    StopAnimations();
    const Tween fade = Tweens::Fade(*GetElement<CanvasGroup>(CG_Parent), isShow ? 1 : 0, duration);
    co_await animationUtility->AniAwaiter(fade, Guidance::Group);
}

void GuidanceTopUIForm::ShowSupportText(Vec2 pos, std::string_view text, float duration) const {
    constexpr float WidestText = 750;
    constexpr Vec2 Padding{50, 50};
    RichText& label = *GetElement<RichText>(RTX_SupportText);
    label.SetText(text);
    // A preferred width of 420.3 becomes 421; one of 900 is held at 750, and the text wraps.
    FitHeight(label, std::min(std::ceil(label.PreferredWidth()), WidestText));

    SceneObject& bubble = *GetElement<SceneObject>(RT_Support);
    // RT_SupportText and RTX_SupportText name the same object, so this reads the size just fitted:
    // a text 421 wide gives a bubble 471 wide.
    bubble.SetSize(GetElement<SceneObject>(RT_SupportText)->Size() + Padding);
    bubble.SetAnchoredPosition(pos);
    StopAnimations();
    Animate(Tweens::Scale(bubble, 1, duration).SetEase(EEase::OutBack));
}

void GuidanceTopUIForm::HideSupportText(float duration) const {
    StopAnimations();
    Animate(Tweens::Scale(*GetElement<SceneObject>(RT_Support), 0, duration).SetEase(EEase::InBack));
}

void GuidanceTopUIForm::PlayHand(Vec2 anchorPos, bool flip) const {
    constexpr float HandRotStart = -30;
    constexpr float HandRotEnd = 5;
    // Mirrors offset, picture and swing alike: flipped, the hand turns between 30 and -5 degrees
    // instead of -30 and 5.
    const float side = flip ? -1 : 1;
    SceneObject& hand = *GetElement<SceneObject>(RT_Hand);
    hand.SetAnchoredPosition(anchorPos + Vec2(side * handOffset.x, handOffset.y));
    hand.SetLocalScale({side, 1, 1});
    hand.SetLocalEulerAngles({0, 0, side * HandRotStart});

    Animate(Tweens::Fade(*GetElement<Image>(IMG_Hand), 1, Beat));
    // The delay equals the length of the fade, so the hand starts to tap once it is fully visible.
    Animate(Tweens::NewSequence(this)
                .Append(Tweens::LocalRotate(hand, {0, 0, side * HandRotEnd}, Beat))
                .Append(Tweens::LocalRotate(hand, {0, 0, side * HandRotStart}, Beat))
                .SetLoops(Tween::Forever)
                .SetDelay(Beat));
}

Task<> GuidanceTopUIForm::StopHandAsync() {
    constexpr float FadeSeconds = 0.3F;
    // The swing loops forever and the fade-in may still be running, so both have to stop before
    // the fade-out begins.
    StopAnimations();
    const Tween fade = Tweens::Fade(*GetElement<Image>(IMG_Hand), 0, FadeSeconds).SetUnscaled();
    co_await animationUtility->AniAwaiter(fade, Guidance::Group);
}

void GuidanceTopUIForm::SetMaskActive(bool /*isActive*/, std::span<const Vec3> /*circles*/, float duration) const {
    StopAnimations();
    Animate(Tweens::NewSequence(this).AppendInterval(duration));
}

void GuidanceTopUIForm::StopAnimations() const {
    animationUtility->KillAni(Guidance::Group);
}

void GuidanceTopUIForm::Animate(const Tween& tween) const {
    animationUtility->AniFireAndForget(tween, Guidance::Group);
}

}  // namespace Main

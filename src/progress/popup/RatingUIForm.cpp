/*
 * Asks for a star rating and sends the player on according to the answer. The popup opens with a
 * show of stars during which nothing can be chosen; after that, a touched star lights itself and
 * those before it. Five stars lead straight to the platform's rating, while fewer bring up a
 * feedback button and leave the choice open. ToRate, ShowFeedback and NotNow are the ways out, and
 * each passes the ActOnce check, reports its outcome and ends in CloseUIForm.
 */
#include "progress/popup/RatingUIForm.h"

#include "app/form/widget/EmotionAnime.h"
#include "app/service/ILocalizationSystem.h"
#include "common/IPersistenceUtility.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progress/model/IAppInfo.h"
#include "services/analytics/IAppDataCollectSystem.h"
#include "services/platform/IPlatformUtility.h"

namespace Main {
namespace {

// The stars pop up one by one, pulse together and fade. In seconds.
constexpr float ShowStart = 0.3F;
constexpr float FirstPop = 0.4F;
constexpr float PopStep = 0.05F;
constexpr float PulseStart = 1.15F;
constexpr float PulseStep = 0.15F;
constexpr float FadeSeconds = 0.2F;

Tween Pop(SceneObject& star) {
    return Tweens::NewSequence(&star)
        .AppendInterval(PopStep)
        .Append(Tweens::Scale(star, 1.3F, PopStep))
        .Append(Tweens::Scale(star, 1, PopStep));
}

// Takes 0.15 + 0.3 + 0.15 for the pulse and 0.2 for the fade, so the whole show ends at 1.95. The
// middle part gets two steps because it covers twice the distance, from 0.9 to 1.1.
Tween PulseAndFade(Image& star) {
    return Tweens::NewSequence(&star)
        .Append(Tweens::Scale(star.Owner(), 0.9F, PulseStep))
        .Append(Tweens::Scale(star.Owner(), 1.1F, 2 * PulseStep))
        .Append(Tweens::Scale(star.Owner(), 1, PulseStep))
        .Append(Tweens::Fade(star, 0, FadeSeconds));
}

}  // namespace

ElementTable RatingUIForm::Elements() const {
    return {
        {CS_EmotionGroup_EmotionAnime, "Panel/EmotionGroup", Kind<EmotionAnime>},
        {CG_StarGroup, "Panel/Stars", Kind<CanvasGroup>},
        {BTN_Cancel, "Panel/BtnGroup/NotNowAndCanelBtn", Kind<Button>},
        {TXT_Cancel, "Panel/BtnGroup/NotNowAndCanelBtn/NotNowText", Kind<Text>},
        {BTN_FeedBack, "Panel/BtnGroup/FeedBackBtn", Kind<Button>},
        {IMG_DivideImage, "Panel/DivideImage", Kind<Image>},
        {ANN_Panel, "Panel", Kind<Animation>},
    };
}

Button& RatingUIForm::GetStarBtn(int index) const {
    // Finds the button by its place among the children, so the group must hold the stars alone,
    // from left to right.
    return *GetElement<CanvasGroup>(CG_StarGroup)->Owner().Child(index).Get<Button>();
}

Image& RatingUIForm::GetStarImg(int index) const {
    return Builder(GetStarBtn(index).Owner()).Find("FullStar_1").Get<Image>();
}

void RatingUIForm::BeforePopup() {
    for (int index = 0; index < StarCount; ++index) {
        GetStarImg(index).SetEnabled(false);
        GetStarBtn(index).onClick.Connect(*this, CreateStarBtnListener(index));
    }
    OfferFeedback(false);
    OnClick(BTN_FeedBack, [this] { ShowFeedback(); });
    OnClick(BTN_Cancel, [this] { NotNow(); });
}

std::function<void()> RatingUIForm::CreateStarBtnListener(int index) {
    return [this, index] {
        // Index 0 is the leftmost star and means a rating of 1, which leaves 0 to say that none
        // was chosen.
        stars = index + 1;
        UpdateUI();
    };
}

void RatingUIForm::AfterPopup() {
    PlayStarAnim().Forget();
    GetElement<EmotionAnime>(CS_EmotionGroup_EmotionAnime)->PlayEmotionAnime();
}

Task<> RatingUIForm::PlayStarAnim() {
    const auto show = Tweens::NewSequence(this).AppendInterval(FirstPop);
    // The template already blocks the stars; this also turns off the cancel button until the show
    // is over.
    show.InsertCallback(ShowStart, [this] { AllowChoice(false); });
    for (int index = 0; index < StarCount; ++index) {
        GetStarImg(index).SetEnabled(true);
        // Shrinks the star at once, as it is already enabled and would otherwise stand at full
        // size until its turn to pop.
        GetStarImg(index).Owner().SetLocalScale(0);
        show.Append(Pop(GetStarImg(index).Owner()));
    }
    // Insert places each tween at the same fixed time, so the stars pulse together, whereas Append
    // above lines the pops up one after the other.
    for (int index = 0; index < StarCount; ++index) show.Insert(PulseStart, PulseAndFade(GetStarImg(index)));
    co_await show.SetUnscaled();

    for (int index = 0; index < StarCount; ++index) {
        // The fade left the stars transparent. Without the reset, a star lit later by UpdateUI
        // would stay invisible.
        GetStarImg(index).SetColor(Color::White);
        GetStarImg(index).SetEnabled(false);
    }
    AllowChoice(true);
}

void RatingUIForm::AllowChoice(bool isAllowed) {
    GetElement<Button>(BTN_Cancel)->SetInteractable(isAllowed);
    GetElement<CanvasGroup>(CG_StarGroup)->interactable = isAllowed;
}

void RatingUIForm::UpdateUI() {
    // Also puts out stars when the player goes lower: after 4, a touch on the second star leaves
    // only indexes 0 and 1 lit.
    for (int index = 0; index < StarCount; ++index) GetStarImg(index).SetEnabled(index < stars);
    if (stars == StarCount) {
        ToRate();
    } else {
        OfferFeedback(true);
    }
}

void RatingUIForm::OfferFeedback(bool isOffered) {
    GetElement<Text>(TXT_Cancel)->SetText(localizationSystem->GetLocalization(isOffered ? "Cancel" : "NotNow"));
    GetElement<Image>(IMG_DivideImage)->SetEnabled(isOffered);
    SceneObject& feedback = GetElement<Button>(BTN_FeedBack)->Owner();
    // Only the first star changes the board; another one leaves it as it is.
    if (isOffered && !feedback.IsActiveSelf()) GetElement<Animation>(ANN_Panel)->Play();
    // Must come after the check above, which reads the old state to tell the first offer from
    // later ones.
    feedback.SetActive(isOffered);
}

void RatingUIForm::ToRate() {
    if (!ActOnce()) return;
    GetModel<IAppInfo>()->IsRated().Set(true);
    // Saved before the platform is called, so the rated mark is stored whatever the player does
    // there.
    GetUtility<IPersistenceUtility>()->Save();
    GetSystem<IAppDataCollectSystem>()->PopoverRate("5star");
    GetUtility<IPlatformUtility>()->Evaluation();
    CloseUIForm();
}

void RatingUIForm::ShowFeedback() {
    if (!ActOnce()) return;
    GetSystem<IAppDataCollectSystem>()->PopoverRate("feedback");
    GetUtility<IPlatformUtility>()->ContactUs();
    CloseUIForm();
}

void RatingUIForm::NotNow() {
    if (!ActOnce()) return;
    // Tells apart leaving without a choice from leaving after one, in step with the button's text,
    // which changes on the first star.
    GetSystem<IAppDataCollectSystem>()->PopoverRate(stars == 0 ? "notnow" : "cancel");
    CloseUIForm();
}

void RatingUIForm::CloseUIForm() {
    // Stops the face animation that AfterPopup started before the popup closes.
    GetElement<EmotionAnime>(CS_EmotionGroup_EmotionAnime)->StopEmotionAnime();
    CloseSelf().Forget();
}

}  // namespace Main

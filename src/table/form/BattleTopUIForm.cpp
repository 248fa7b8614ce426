/*
 * Runs the controls that lie over the table: clicks become events, commands or popups, and the
 * wheel, toast and hints are played on request. Three flags hold state between calls:
 * isConfirmCancelClicked gives Confirm and Cancel a single click per showing, isHinting keeps
 * toasts from overlapping, and isGuiding lets one overlay hint stand at a time. ResetForNewGame
 * cancels running tasks and brings these parts back to rest, so whatever gains state here must be
 * reset there as well.
 */
#include "table/form/BattleTopUIForm.h"

#include "SimpleFramework/ui/UIManager.h"
#include "app/service/ILocalizationSystem.h"
#include "common/EAnimationGroup.h"
#include "common/IAnimationUtility.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Tweens.h"
#include "engine/core/Delay.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progress/model/IAppInfo.h"
#include "rules/definition/Events.h"
#include "rules/round/CallOneCommand.h"
#include "rules/round/IBattleRuleInfo.h"
#include "rules/round/IRoundSystem.h"
#include "table/card/ICardSystem.h"
#include "table/card/ViewCard.h"
#include "table/effects/EffectKit.h"
#include "table/form/BattleForms.h"
#include "table/form/PlayHint.h"
#include "table/middle/BattleMiddleUIForm.h"
#include "table/wheel/CustomSuitSelector.h"
#include "tutorial/GuidanceCircle.h"

namespace Main {
namespace {

constexpr auto PauseAfterWheel = 300ms;
constexpr float GuideFadeSeconds = 0.5F;
constexpr float DrawPileHoleRadius = 200;
constexpr float WheelHoleRadius = 400;

IRoundMain& Round() {
    return GetSystem<IRoundSystem>()->Main();
}

}  // namespace

ElementTable BattleTopUIForm::Elements() const {
    return {
        {BTN_Menu, "Menu/MenuButton", Kind<Button>},
        {BTN_NewGame, "NewGame", Kind<Button>},
        {CG_OnePenalty, "OnePenalty", Kind<CanvasGroup>},
        {RT_OnePenalty, "OnePenalty", Kind<SceneObject>},
        {CS_SuitSelector_CustomSuitSelector, "CustomSuitSelect", Kind<CustomSuitSelector>},
        {BTN_Cancel, "PlayCardDecision/Cancel", Kind<Button>},
        {BTN_Confirm, "PlayCardDecision/Confirm", Kind<Button>},
        {BTN_One, "One", Kind<Button>},
        {ANN_CallOneAnim, "One/CallOneAnim", Kind<Animation>},
        {BTN_Hint, "Hint", Kind<Button>},
        {BTN_RankList, "CurrentScore", Kind<Button>},
        {CG_GameGuide, "GameGuide", Kind<CanvasGroup>},
        {CS_GuidanceMask_GuidanceCircle, "GameGuide/Mask", Kind<GuidanceCircle>},
        {RTX_HintWords, "GameGuide/HintWordBG/HintWords", Kind<RichText>},
        {RT_SuitSelectPosTF, "GameGuide/SuitSelectPosTF", Kind<SceneObject>},
        {IMG_ChangeSuitArrow, "GameGuide/ChangeSuitArrow", Kind<Image>},
        {IMG_DrawCardArrow, "GameGuide/DrawCardArrow", Kind<Image>},
    };
}

void BattleTopUIForm::AfterInitialize() {
    BaseControllerUIForm::AfterInitialize();
    SetConfirmUsable(false);
    OnClick(BTN_Menu, OnMenuClick);
    OnClick(BTN_NewGame, OnNewGameClick);
    OnClick(BTN_RankList, OnRankListClick);
    OnClick(BTN_Cancel, [this] { OnCancelClick(); });
    OnClick(BTN_Confirm, [this] { OnConfirmClick(); });
    OnClick(BTN_One, [this] { OnOneClick(); });
    OnClick(BTN_Hint, [this] { Hint(); });
    // The initial value matters: it shows or hides the ONE button at once, before the rule first
    // changes.
    GetModel<IBattleRuleInfo>()->NeedCallOne().RegisterWithInitValue(*this, [this](bool on) { NeedCallOneChange(on); });
}

Task<> BattleTopUIForm::OnCover(FormType other) {
    return GiveWayUnlessBattleForm(*this, other);
}

Task<bool> BattleTopUIForm::Exit() {
    UIManager::Instance().OpenUIForm("ExitConfirmUIForm");
    return FromResult(true);
}

void BattleTopUIForm::ResetForNewGame() {
    // Comes first, so that no suspended step of the old battle resumes and undoes what follows.
    Tasks().Cancel();
    Selector().Reset();
    TryCloseGuide();
    ClearCardPlayHint();
    SetConfirmUsable(false);
    SetCancelUsable(false);
    TopBtnInteractable(true);
    EffectKit::SkipToEnd(*GetElement<Animation>(ANN_CallOneAnim));

    auto& toast = *GetElement<CanvasGroup>(CG_OnePenalty);
    // RunOnePenalty builds its sequence on this same group, so this stops it; a fade left running
    // would write over the alpha set next.
    Tweens::Kill(toast);
    toast.SetAlpha(0);
    // The cancelled RunOnePenalty does not get to clear the flag itself, and while it is set
    // ShowOnePenalty ignores every call.
    isHinting = false;
}

void BattleTopUIForm::Show(EElement element, bool isShown) {
    GetElement<Component>(element)->Owner().SetActive(isShown);
}

// Buttons

void BattleTopUIForm::SetConfirmUsable(bool isUsable) {
    if (isUsable) isConfirmCancelClicked = false;
    Show(BTN_Confirm, isUsable);
}

void BattleTopUIForm::SetCancelUsable(bool isUsable) {
    if (isUsable) isConfirmCancelClicked = false;
    Show(BTN_Cancel, isUsable);
}

void BattleTopUIForm::TopBtnInteractable(bool isInteractable) {
    for (const auto id : {BTN_NewGame, BTN_Menu, BTN_RankList}) GetElement<Button>(id)->SetInteractable(isInteractable);
}

void BattleTopUIForm::OnConfirmClick() {
    // The exchange returns the old value: the first click sees false and sends, while a second
    // click on either button sees true and does nothing until one of them is shown again.
    if (!std::exchange(isConfirmCancelClicked, true)) SendEvent<BattleControllerEvents::ConfirmWaitingCard>();
}

void BattleTopUIForm::OnCancelClick() {
    if (!std::exchange(isConfirmCancelClicked, true)) SendEvent<BattleControllerEvents::CancelPlayDrawCard>();
}

void BattleTopUIForm::NeedCallOneChange(bool isNeeded) {
    Show(BTN_One, isNeeded);
}

void BattleTopUIForm::OnOneClick() {
    const auto& round = Round();
    // These checks decide only whether the burst plays; the command below goes out on every click.
    if (round.CurrentUnit() == UnitExt::Human && !round.CurrentEnv().isOneCalled &&
        RoundStateExt::IsCallOneAnimState(round.GetState()) && round.CanRestOneCheck()) {
        GetElement<Animation>(ANN_CallOneAnim)->Play();
    }
    SendCommand<CallOneCommand>();
}

void BattleTopUIForm::Hint() {
    const auto hint = AskForHint(playInfo);
    if (!hint) return;
    for (const Card& card : hint->cards) {
        if (auto* view = GetSystem<ICardSystem>()->GetCard(card.Id())) view->ShowOutLine();
    }
    HandLayout layout{.isExpand = true, .isResetHandRot = true};
    // The cards come in hand order, so the hand turns to the first of them; with none to add,
    // rotToCard keeps its default.
    if (!hint->cards.empty()) layout.rotToCard = hint->cards.front();
    if (const auto table = MiddleUIForm()) table->HintPlayableCards(hint->selection, layout).Forget();
}

// The colour wheels

CustomSuitSelector& BattleTopUIForm::Selector() const {
    return *GetElement<CustomSuitSelector>(CS_SuitSelector_CustomSuitSelector);
}

void BattleTopUIForm::OpenCustomSuitSelector(bool isCommon) {
    // The corner buttons stay off after this returns; TopBtnInteractable(true) gives them back.
    TopBtnInteractable(false);
    Selector().Show(true, isCommon, true).Forget();
}

Task<> BattleTopUIForm::PlayUnitSelectSuit(ESuit suit, bool isCommon) {
    co_await Selector().Show(true, isCommon, false);
    co_await Selector().PlaySuitSelect(suit, isCommon);
    // Closing is not awaited; the pause after it keeps the caller from going on the moment the
    // wheel starts to leave.
    Selector().Disshow(isCommon);
    co_await Delay(PauseAfterWheel);
}

// The toast

void BattleTopUIForm::ShowOnePenalty() {
    if (!isHinting) RunOnePenalty().Forget();
}

Task<> BattleTopUIForm::RunOnePenalty() {
    isHinting = true;
    auto& toast = *GetElement<SceneObject>(RT_OnePenalty);
    auto& group = *GetElement<CanvasGroup>(CG_OnePenalty);
    toast.SetAnchoredPosition({0, ToastHiddenY});
    group.SetAlpha(0);
    // Join runs alongside the step before it: the toast rises from -200 to -150 while it fades in
    // over 0.3 s, rests until 1.8 s, then sinks and fades until 2.3 s. The template derives the
    // anchor from ToastShownY, so changing that constant keeps the resting place.
    const auto sequence = Tweens::NewSequence(&group)
                              .Append(Tweens::Fade(group, 1, 0.3F))
                              .Join(Tweens::AnchorMoveY(toast, ToastShownY, 0.3F))
                              .AppendInterval(1.5F)
                              .Append(Tweens::Fade(group, 0, 0.5F))
                              .Join(Tweens::AnchorMoveY(toast, ToastHiddenY, 0.5F));
    co_await animationUtility->AniAwaiter(sequence, EAnimationGroup::Battle::Battle_Deal);
    isHinting = false;
}

// The one-time hints

Task<> BattleTopUIForm::TryGuideForceDrawCard() {
    // The table must be open, because its draw pile is fetched even when the hint is then refused.
    return TryGuide(GetModel<IAppInfo>()->HasForceDrawHinted(), IMG_DrawCardArrow, "HintDrawCards",
                    MiddleUIForm()->DrawPile(), DrawPileHoleRadius);
}

Task<> BattleTopUIForm::TryGuideChangeSuit(ECardValue cardValue) {
    if (!CardValueExt::IsWildCard(cardValue)) return {};
    auto& app = *GetModel<IAppInfo>();
    // Plus4 has its own flag, so the hint can appear once for its wheel and once for the other.
    auto& hasHinted =
        cardValue == ECardValue::_Plus4 ? app.HasChangeColorSquareHinted() : app.HasChangeColorRoundHinted();
    return TryGuide(hasHinted, IMG_ChangeSuitArrow, "HintSelectColor", GetElement<SceneObject>(RT_SuitSelectPosTF),
                    WheelHoleRadius);
}

Task<> BattleTopUIForm::TryGuide(Observable<bool>& hasHinted, EElement arrow, std::string textKey,
                                 Ref<SceneObject> target, float radius) {
    // A hint refused because another is up is not marked as shown, so it can still come later.
    if (isGuiding || hasHinted.Get()) return {};
    isGuiding = true;
    // Marked at the start and not after the fade, so a hint that is closed early still counts as
    // shown.
    hasHinted.Set(true);

    // Both arrows are set each time, since the last hint may have left the other one on.
    for (const auto id : {IMG_ChangeSuitArrow, IMG_DrawCardArrow}) Show(id, id == arrow);
    GetElement<RichText>(RTX_HintWords)->SetText(localizationSystem->GetLocalization(textKey));
    GetElement<GuidanceCircle>(CS_GuidanceMask_GuidanceCircle)->SetTarget(*target, radius);
    Show(CG_GameGuide, true);
    return Tweens::Fade(*GetElement<CanvasGroup>(CG_GameGuide), 1, GuideFadeSeconds).Completion();
}

void BattleTopUIForm::TryCloseGuide() {
    if (!std::exchange(isGuiding, false)) return;
    auto& overlay = *GetElement<CanvasGroup>(CG_GameGuide);
    Show(CG_GameGuide, false);
    overlay.SetAlpha(0);  // So that the next hint fades in too.
    Tweens::Kill(overlay);
}

}  // namespace Main

/*
 * Runs the rule settings popup against the shared rule model. Before it shows, the form copies the
 * rules into preData and sets the two markers; after that, a tap on a value writes to the model
 * and slides the marker. Close writes the copy back, while Play leaves the edits in place, saves,
 * waits for the interstitial and sends the event that starts the game. When the current battle is
 * a record, Play hands over to a confirm popup instead and this one stays open.
 */
#include "progress/popup/RuleSettingsUIForm.h"

#include "SimpleFramework/ui/UIManager.h"
#include "SimpleFramework/widget/ButtonGroup.h"
#include "common/IPersistenceUtility.h"
#include "engine/animation/Tweens.h"
#include "progress/model/IAppInfo.h"
#include "progress/popup/ArchiveConfirmUIForm.h"
#include "progress/popup/FinalUIForm.h"
#include "progress/popup/Interstitial.h"
#include "progress/popup/RuleInfoDetail.h"
#include "rules/definition/Events.h"
#include "rules/round/IBattleInfo.h"
#include "rules/round/IBattleRuleInfo.h"

namespace Main {
namespace {

constexpr float GreyedAlpha = 0.7F;
constexpr float SlideSeconds = 0.2F;

IBattleRuleInfo& Rules() {
    return *GetModel<IBattleRuleInfo>();
}

}  // namespace

// The paths repeat the names given in RuleSettingsTemplate.cpp, and each kind must be a component
// that the template puts on that object. Both groups are called "PenaltyGroup" there, so the
// parent's name tells them apart.
ElementTable RuleSettingsUIForm::Elements() const {
    const std::string penalty = "Panel/Board/NoCallPenalty/PenaltyGroup";
    const std::string target = "Panel/Board/TargetScore/PenaltyGroup";
    return {
        {RTX_OnePenalty, "Panel/Board/NoCallPenalty/Name", Kind<RichText>},
        {CS_PenaltyGroup_ButtonGroup, penalty, Kind<ButtonGroup>},
        {IMG_OnePenaltyBG, penalty + "/BG", Kind<Image>},
        {RT_CurrentPenalty, penalty + "/Current", Kind<SceneObject>},
        {IMG_OnePenaltyDisable, penalty + "/Current/Disable", Kind<Image>},
        {RT_Penalty0, penalty + "/0", Kind<SceneObject>},
        {RT_Penalty1, penalty + "/1", Kind<SceneObject>},
        {RT_Penalty2, penalty + "/2", Kind<SceneObject>},
        {RTX_OnePenaltyValue0, penalty + "/0/Text (RTX)", Kind<RichText>},
        {RTX_OnePenaltyValue1, penalty + "/1/Text (RTX)", Kind<RichText>},
        {RTX_OnePenaltyValue2, penalty + "/2/Text (RTX)", Kind<RichText>},
        {CS_TargetScore_ButtonGroup, target, Kind<ButtonGroup>},
        {RT_CurrentTarget, target + "/Current", Kind<SceneObject>},
        {RT_TargetScore200, target + "/200", Kind<SceneObject>},
        {RT_TargetScore300, target + "/300", Kind<SceneObject>},
        {RT_TargetScore500, target + "/500", Kind<SceneObject>},
        {BTN_Play, "Panel/Board/Play", Kind<Button>},
        {BTN_Close, "Panel/Board/Close", Kind<Button>},
        {CS_InfoDetail_RuleInfoDetail, "Panel/InfoDetail", Kind<RuleInfoDetail>},
    };
}

// `at` throws for an index outside 0 to 2. A negative one becomes a huge size_t in the cast and
// throws as well.
RuleSettingsUIForm::EElement RuleSettingsUIForm::GetPenaltyElement(int index) {
    return std::array{RT_Penalty0, RT_Penalty1, RT_Penalty2}.at(static_cast<std::size_t>(index));
}

RuleSettingsUIForm::EElement RuleSettingsUIForm::GetTargetElement(int index) {
    return std::array{RT_TargetScore200, RT_TargetScore300, RT_TargetScore500}.at(static_cast<std::size_t>(index));
}

void RuleSettingsUIForm::BeforePopup() {
    // This comes first because the lines below read preData, not the model.
    SaveRuleInfo();
    SetOnePenaltyState(preData.needCallOne);
    // Marker and choice share a parent, so the choice's anchored position can be copied as it is.
    // There is no slide here, as nothing has been chosen yet.
    const auto place = [this](EElement marker, EElement choice) {
        GetElement<SceneObject>(marker)->SetAnchoredPosition(GetElement<SceneObject>(choice)->AnchoredPosition());
    };
    // The number of cards drawn serves as the index: a penalty of 2 gives RT_Penalty2, whose label
    // reads "+2".
    place(RT_CurrentPenalty, GetPenaltyElement(NoCallPenaltyExt::DrawNum(preData.noCallPenalty)));
    place(RT_CurrentTarget, GetTargetElement(WinTargetExt::ToIndex(preData.winTarget)));
}

void RuleSettingsUIForm::AfterPopup() {
    OnClick(BTN_Close, [this] { Close(); });
    OnClick(BTN_Play, [this] { Play().Forget(); });
    GetElement<ButtonGroup>(CS_PenaltyGroup_ButtonGroup)->onClick.Connect(*this, [this](int index, int) {
        OnPenaltyChange(index);
    });
    GetElement<ButtonGroup>(CS_TargetScore_ButtonGroup)->onClick.Connect(*this, [this](int index, int) {
        OnTargetScoreChange(index);
    });
    RegisterEvent<RuleSettingsEvents::ShowRuleInfoEvent>(*this, [this](const auto& event) {
        GetElement<RuleInfoDetail>(CS_InfoDetail_RuleInfoDetail)->OpenDetail(event.type).Forget();
    });
}

Task<bool> RuleSettingsUIForm::OnExit() {
    // The clock is released here too, so an exit that does not pass through Close still sets it
    // going. The rules are not restored here.
    Time::SetScale(1);
    return BasePopupUIForm::OnExit();
}

// Some names differ between the two sides: allowSamePlay holds AllowSameValue, and
// allowSameSuitPlay holds AllowSameDiscardAll. A rule added here needs its line in
// RestoreRuleInfo, or Close would leave its edit in the model.
void RuleSettingsUIForm::SaveRuleInfo() {
    auto& rules = Rules();
    preData = {.allowPlusAccumulate = rules.AllowPlusAccumulate().Get(),
               .allowSamePlay = rules.AllowSameValue().Get(),
               .needCallOne = rules.NeedCallOne().Get(),
               .allowSameSuitPlay = rules.AllowSameDiscardAll().Get(),
               .allowDoubleSuitPlay = rules.AllowDoubleDiscardAll().Get(),
               .allowPunch = rules.AllowPunch().Get(),
               .noCallPenalty = rules.NoCallPenalty().Get(),
               .winTarget = rules.WinValue().Get()};
}

void RuleSettingsUIForm::RestoreRuleInfo() const {
    auto& rules = Rules();
    rules.AllowPlusAccumulate().Set(preData.allowPlusAccumulate);
    rules.AllowSameValue().Set(preData.allowSamePlay);
    rules.NeedCallOne().Set(preData.needCallOne);
    rules.AllowSameDiscardAll().Set(preData.allowSameSuitPlay);
    rules.AllowDoubleDiscardAll().Set(preData.allowDoubleSuitPlay);
    rules.AllowPunch().Set(preData.allowPunch);
    rules.NoCallPenalty().Set(preData.noCallPenalty);
    rules.WinValue().Set(preData.winTarget);
}

void RuleSettingsUIForm::SetOnePenaltyState(bool isEnable) {
    // Texts and images are both handled as Graphic, which is enough to set the alpha.
    for (const auto part :
         {RTX_OnePenalty, RTX_OnePenaltyValue0, RTX_OnePenaltyValue1, RTX_OnePenaltyValue2, IMG_OnePenaltyBG}) {
        GetElement<Graphic>(part)->SetAlpha(isEnable ? 1 : GreyedAlpha);
    }
    // The cover is a child of the marker and as large, so white hides the gold and clear lets it
    // show.
    GetElement<Image>(IMG_OnePenaltyDisable)->SetColor(isEnable ? Color::Clear : Color::White);
    // Without the ONE rule the buttons go dead, but the chosen penalty stays in the model and the
    // marker keeps its place.
    for (const auto& button : GetElement<ButtonGroup>(CS_PenaltyGroup_ButtonGroup)->buttons) {
        button->SetInteractable(isEnable);
    }
}

void RuleSettingsUIForm::OnPenaltyChange(int index) {
    // The cast relies on the enum running 0, 1, 2 in the order of the buttons. BeforePopup goes
    // the other way through DrawNum, so the two have to agree.
    Rules().NoCallPenalty().Set(static_cast<ENoCallPenalty>(index));
    SlideMarker(RT_CurrentPenalty, GetPenaltyElement(index));
}

void RuleSettingsUIForm::OnTargetScoreChange(int index) {
    Rules().WinValue().Set(WinTargetExt::IndexToValueTarget(index));
    SlideMarker(RT_CurrentTarget, GetTargetElement(index));
}

void RuleSettingsUIForm::SlideMarker(EElement marker, EElement choice) {
    const Vec2 place = GetElement<SceneObject>(choice)->AnchoredPosition();
    // The tween runs on unscaled time because the clock is stopped while the popup is open; on
    // scaled time the marker would not move.
    Tweens::AnchorMove(*GetElement<SceneObject>(marker), place, SlideSeconds).SetUnscaled();
}

void RuleSettingsUIForm::Close() {
    if (!ActOnce()) return;
    // This also undoes the rules switched on the tiles, since the copy covers all six switches
    // besides the penalty and the target.
    RestoreRuleInfo();
    CloseSelf().Forget();
    Time::SetScale(1);
}

Task<> RuleSettingsUIForm::Play() {
    auto& forms = UIManager::Instance();
    if (GetModel<IBattleInfo>()->InitBattleType().Get() == EInitBattleType::Record) {
        // The popup stays open behind the question, and the edited rules stay in the model.
        // ActOnce has not been called yet, so Play can still be tapped if the player comes back.
        forms.OpenUIForm<ArchiveConfirmUIForm>();
        co_return;
    }
    if (!ActOnce()) co_return;
    // The popup closes and the game starts after this wait, so the interstitial is not shown over
    // a round that is already running.
    co_await PrepareNewGame();
    forms.TryCloseUIForm<FinalUIForm>().Forget();
    CloseSelf().Forget();
    SendEvent(BattleControllerEvents::StartNewGame{.clear = true});  // The new game starts the clock again.
}

// A plain function, not a coroutine: the flag and the save are done as soon as it is called, and
// the task it returns covers just the interstitial. The flag is set before the save so that the
// save can include it.
Task<> RuleSettingsUIForm::PrepareNewGame() {
    GetModel<IAppInfo>()->HasNewGamed().Set(true);
    GetUtility<IPersistenceUtility>()->Save();
    return ShowInterstitial(EInterAdPos::new_game);
}

}  // namespace Main

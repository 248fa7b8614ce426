/*
 * Runs the achievement level panel and the paged list of achievements. ControllerInitialize binds
 * the buttons and subscribes to the point total; each change goes to RefreshAchievementLevel,
 * which runs the bar on from preExp and then works out the next reward. Claiming goes through a
 * reward popup, whose callback pays the coins and raises the accepted count. The bar and the arrow
 * share one animation group, so killing the group stops both. Leaving opens the home screen, and
 * OnCover closes this one when another form covers it.
 */
#include "progress/screen/AchievementExhibitionUIForm.h"

#include "SimpleFramework/ui/UIManager.h"
#include "SimpleFramework/widget/StepScroll.h"
#include "app/service/ILocalizationSystem.h"
#include "common/EAnimationGroup.h"
#include "common/IAnimationUtility.h"
#include "engine/animation/Tweens.h"
#include "engine/core/Architecture.h"
#include "engine/core/Delay.h"
#include "engine/core/Format.h"
#include "progress/model/IAchievementInfo.h"
#include "progress/model/IAchievementSystem.h"
#include "progress/model/IPropertySystem.h"
#include "progress/popup/PersonalInformationUIForm.h"
#include "progress/popup/RewardUIForm.h"
#include "progress/screen/AchievementDetailItem.h"
#include "progress/screen/AchievementItemInfo.h"
#include "progress/screen/HomeUIForm.h"

namespace Main {
namespace {

constexpr auto Group = EAnimationGroup::Battle::Battle_Deal;
// The popup and the grant both read this constant, so the coins offered are the coins paid.
constexpr int LevelRewardCoins = 100;
constexpr float FullBar = IAchievementSystem::PointsPerLevel;
constexpr float BarSeconds = 0.3F;

void ShowScrollItem(ScrollItem& item) {
    // Page n holds elements 2n and 2n + 1: page 0 shows 0 and 1, page 3 shows 6 and 7. The order
    // of the enum is thus the order on screen.
    item.GetCachedComponent<AchievementDetailGroup>()->ShowAchievementItems(
        static_cast<EAchievementElement>(2 * item.index), static_cast<EAchievementElement>(2 * item.index + 1));
}

void GrantLevelReward() {
    GetSystem<IPropertySystem>()->AddCoin(LevelRewardCoins);
    auto& collected = GetModel<IAchievementInfo>()->AchievementPointRewardAccept();
    collected.Set(collected.Get() + 1);
}

}  // namespace

ElementTable AchievementExhibitionUIForm::Elements() const {
    return {
        {BTN_Back, "Top/Back", Kind<Button>},
        {BTN_Avator, "Middle/InfoPanel/Avatar", Kind<Button>},
        {IMG_Avatar, "Middle/InfoPanel/Avatar/Head/Avatar", Kind<Image>},
        {RTX_Level, "Middle/InfoPanel/AchievementLevel/Text", Kind<RichText>},
        {CS_Point_Progress, "Middle/InfoPanel/AchievementPointBar", Kind<Progress>},
        {RT_AchievementCurrent, "Middle/InfoPanel/AchievementPointBar/Current", Kind<SceneObject>},
        {RTX_AchievementValue, "Middle/InfoPanel/AchievementPointBar/Value", Kind<RichText>},
        {RTX_NextLevelReward, "Middle/InfoPanel/NextLevelReward/LevelReward", Kind<RichText>},
        {BTN_AcceptReward, "Middle/InfoPanel/RewardBtn", Kind<Button>},
        {CS_DetailItems_StepScroll, "Middle/DetailPanel", Kind<StepScroll>},
        {BTN_ArrowBtn, "Middle/ArrowBtn", Kind<Button>},
        {IMG_ScrollArrow, "Middle/ArrowBtn/Arrow", Kind<Image>},
        {CS_InfoTip_AchievementItemInfo, "InfoTip", Kind<AchievementItemInfo>},
    };
}

Task<> AchievementExhibitionUIForm::ControllerInitialize() {
    achievementInfo = GetModel<IAchievementInfo>();
    OnClick(BTN_Back, [this] { BackHome(); });
    OnClick(BTN_AcceptReward, [this] { CollectPointReward(); });
    OnClick(BTN_Avator, [] { UIManager::Instance().OpenUIForm<PersonalInformationUIForm>(); });
    achievementInfo->AchievementPointExp().RegisterWithInitValue(
        *this, [this](LevelExp levelExp) { RefreshAchievementLevel(levelExp).Forget(); });
    SetUpPages();
    ArrowBlink().Forget();
    return {};
}

// The pages

void AchievementExhibitionUIForm::SetUpPages() {
    const auto pages = GetElement<StepScroll>(CS_DetailItems_StepScroll);
    OnClick(BTN_ArrowBtn, [pages] { pages->NextPage(); });
    pages->scroll->beforeShow = ShowScrollItem;
    // beforeShow is in place before Init, so that the first pages are filled as they appear.
    // onScroll is set after it, so the arrow reacts only to later scrolling.
    pages->scroll->Init(0);
    pages->scroll->onScroll = [this](float percent) { OnPageScroll(percent); };
}

void AchievementExhibitionUIForm::OnPageScroll(float percent) {
    constexpr float NearTheEnd = 0.95F;
    // Stays 0 up to 0.95 and reaches 1 at the end. At 0.975 it is 0.5, which gives the arrow an
    // alpha of 0.75; at 1 the alpha is 0.5.
    const float faded = Clamp01((percent - NearTheEnd) / (1 - NearTheEnd));
    GetElement<Button>(BTN_ArrowBtn)->SetInteractable(percent <= NearTheEnd);
    GetElement<Image>(IMG_ScrollArrow)->SetColor(Color::White.WithAlpha(1 - faded / 2));
}

Task<> AchievementExhibitionUIForm::ArrowBlink() {
    constexpr int Blinks = 3;
    constexpr float HalfBlinkSeconds = 0.3F;
    co_await Delay(300ms);
    SceneObject& arrow = GetElement<Image>(IMG_ScrollArrow)->Owner();  // Mirrored: it rests at a scale of -1.
    // Both targets are negative because a positive one would flip the arrow on its way. Three
    // loops of 0.6 s take 1.8 s.
    const Tween blink = Tweens::NewSequence(this)
                            .Append(Tweens::Scale(arrow, -1.2F, HalfBlinkSeconds))
                            .Append(Tweens::Scale(arrow, -1, HalfBlinkSeconds))
                            .SetLoops(Blinks);
    animationUtility->AniFireAndForget(blink, Group);
}

// The level and its rewards

Task<> AchievementExhibitionUIForm::RefreshAchievementLevel(LevelExp levelExp) {
    animationUtility->KillAni(Group);
    const auto points = static_cast<float>(levelExp.currentExp);
    if (preExp != LevelExp::None) {
        const auto from = static_cast<float>(preExp.currentExp);
        // A new level adds a full bar to the target. If a bar held 100 points, going from 80 to 10
        // on the next level would run from 80 to 110, shown as 80 to 100 and then 0 to 10. A gain
        // of several levels also wraps just once.
        const float to = levelExp.level == preExp.level ? points : points + FullBar;
        // Wraps only past a full bar, because at the last level the bar stays full.
        const auto run = [=, this](float share) {
            const float passed = Lerp(from, to, Clamp01(share));
            ShowPoints(passed > FullBar ? passed - FullBar : passed);
        };
        co_await animationUtility->AniAwaiter(Tweens::Progress(this, BarSeconds, run), Group);
    }
    ShowPoints(points);
    GetElement<RichText>(RTX_Level)->SetText(
        Format("{0} {1}", localizationSystem->GetLocalization("AchievementLevel"), levelExp.level));
    // Stored after the run, because the next run starts from it.
    preExp = levelExp;
    UpdatePointRewardToCollect();
}

void AchievementExhibitionUIForm::ShowPoints(float points) {
    GetElement<Progress>(CS_Point_Progress)->UpdateProgress(points, FullBar);
}

void AchievementExhibitionUIForm::UpdatePointRewardToCollect() {
    const int next = achievementInfo->AchievementPointRewardAccept().Get() + 1;
    GetElement<RichText>(RTX_NextLevelReward)
        ->SetText(Format(localizationSystem->GetLocalization("AchievementLevelReward"),
                         std::min(next, IAchievementSystem::MaxPointLevel)));
    // Rewards are claimed one level at a time: with 2 accepted at level 4, next is 3 and the
    // button is on; after two claims next is 5 and it is off. The text is capped at the last
    // level, but this test uses the uncapped number.
    GetElement<Button>(BTN_AcceptReward)->SetInteractable(achievementInfo->AchievementPointExp().Get().level >= next);
}

void AchievementExhibitionUIForm::CollectPointReward() {
    // The accepted count changes only in the callback below, so without this flag a second click
    // could offer the same level's reward again.
    if (std::exchange(isCollecting, true)) return;
    RewardUIForm::Offer(RewardUIForm::BuildRewards({{EPropertyType::Coin, LevelRewardCoins}}), [screen = Ref(this)] {
        // The grant comes before the check of the screen, so the reward is paid even if the screen
        // has gone by then.
        GrantLevelReward();
        if (!screen) return;
        screen->UpdatePointRewardToCollect();
        screen->isCollecting = false;
    });
}

// Leaving

void AchievementExhibitionUIForm::BackHome() {
    animationUtility->KillAni(Group);
    UIManager::Instance().OpenUIForm<HomeUIForm>();
}

Task<bool> AchievementExhibitionUIForm::OnExit() {
    BackHome();
    return FromResult(true);
}

Task<> AchievementExhibitionUIForm::OnCover(FormType /*other*/) {
    UIManager::Instance().CloseUIForm(*this).Forget();
    return {};
}

}  // namespace Main

/*
 * Shows the home screen, its popups and its widgets without a game at the table. Every showcase
 * made by AtHome launches the home stage, gives the player sample progress and then opens its
 * form. Alone opens a form by itself, OverHome opens the home screen first, and an optional `fill`
 * sets the form up. The in-game menu goes through FormShowcase instead.
 */
#include "SimpleFramework/ui/UIManager.h"
#include "app/form/widget/JumpableCoins.h"
#include "app/form/widget/JumpableItem.h"
#include "app/service/ILocalizationSystem.h"
#include "devtools/FormShowcase.h"
#include "devtools/HomeStage.h"
#include "engine/core/Architecture.h"
#include "progress/model/ITaskInfo.h"
#include "progress/popup/MenuUIForm.h"
#include "progress/popup/RewardUIForm.h"
#include "progress/screen/AchievementExhibitionUIForm.h"
#include "progress/screen/AchievementItemInfo.h"
#include "progress/screen/AchievementNotifyUIForm.h"
#include "progress/screen/HomeBackground.h"
#include "progress/screen/HomeUIForm.h"

namespace Main {
namespace {

/// Runs `open` away from the table, for a player with sample progress.
Showcase AtHome(const std::string& name, std::function<void()> open) {
    // The order matters: the stage must stand before progress can be given, and the progress must
    // be there before a form opens and reads it.
    return {name, EBackdrop::Nothing, [open = std::move(open)](GameDriver& game) {
                HomeStage::Launch(game);
                HomeStage::GiveSampleProgress();
                open();
            }};
}

template <class T>
Showcase Alone(const std::string& variant = "", std::function<void(T&)> fill = {}) {
    // `fill` is copied into the closure, because the showcase runs long after this call has
    // returned. It may be empty, as it is by default.
    return AtHome(ShowcaseName<T>(variant), [fill] { UIManager::Instance().OpenUIForm<T>(fill); });
}

template <class T>
Showcase OverHome(const std::string& variant = "", std::function<void(T&)> fill = {}) {
    // The second form is opened from the home screen's own callback, so it can't come before the
    // home screen.
    const auto open = [fill](HomeUIForm&) { UIManager::Instance().OpenUIForm<T>(fill); };
    return AtHome(ShowcaseName<T>(variant), [open] { UIManager::Instance().OpenUIForm<HomeUIForm>(open); });
}

std::string SampleName() {
    // Called while a form is being filled, since the localization system has to be installed
    // first.
    return GetSystem<ILocalizationSystem>()->GetLocalization("ChampionName");
}

// Starts every jumping item under the home screen, and the coins, which are expected to be there:
// the result is used without a test.
void StartJumping(HomeUIForm& home) {
    for (auto* item : home.Owner().GetAllInChildren<JumpableItem>()) item->StartAnimation();
    home.Owner().GetInChildren<JumpableCoins>()->StartAnimation();
}

void ShowTip(AchievementExhibitionUIForm& screen) {
    screen.Owner().GetInChildren<AchievementItemInfo>()->Show(Sprite::Find("achievement/Champion_Gold"), SampleName(),
                                                              "TaskWinGames", 32, 50);
}

// Fills the toast in by hand, without an achievement being won, and then starts its animation
// without waiting for it. `bgLevel` is indexed by the level's number, so its order must follow
// EAchievementLevel.
void Announce(AchievementNotifyUIForm& toast) {
    using enum AchievementNotifyUIForm::EElement;
    toast.GetElement<Image>(IMG_BG)->SetSprite(toast.bgLevel[static_cast<int>(EAchievementLevel::Gold)]);
    toast.GetElement<Image>(IMG_Icon)->SetSprite(Sprite::Find("achievement/Champion_Gold"));
    toast.GetElement<RichText>(RTX_Text)->SetText(SampleName());
    toast.ShowAchievementAni().Forget();
}

// Runs as the popup's `fill`, so the rewards come from here and not from play.
void GiveCoins(RewardUIForm& popup) {
    popup.rewards = RewardUIForm::BuildRewards({{EPropertyType::Coin, 100}});
}

// Five kinds at once, to show the popup with a full row where GiveCoins shows a single reward.
void GiveEverything(RewardUIForm& popup) {
    using enum EPropertyType;
    popup.rewards =
        RewardUIForm::BuildRewards({{Coin, 1200}, {Undo, 3}, {Theme, 1}, {AchievementPoint, 50}, {ThemePoint, 10}});
}

const Showcase Home = Alone<HomeUIForm>("", StartJumping);
const Showcase Background = Alone<HomeBackground>();
const Showcase Exhibition = Alone<AchievementExhibitionUIForm>();
const Showcase Tip = Alone<AchievementExhibitionUIForm>("Tip", ShowTip);
const Showcase Menu = OverHome<MenuUIForm>();
const Showcase Reward = OverHome<RewardUIForm>("", GiveCoins);
const Showcase FullReward = OverHome<RewardUIForm>("Full", GiveEverything);
const Showcase Toast = OverHome<AchievementNotifyUIForm>("", Announce);
// The variant keeps its name apart from that of Menu, which shows the same form over the home
// screen.
const FormShowcase<MenuUIForm> GameMenu{"InGame", [](auto& menu) { menu.openScene = MenuUIForm::EOpenScene::Game; }};

const Showcase Gallery = AtHome("WidgetGallery", HomeStage::OpenGallery);
// The days are set after the sample progress, which AtHome gives first, and before the gallery
// opens. With day six collected last and day seven current, the seventh reward is the one still
// due.
const Showcase LastDay = AtHome("WidgetGallery.LastDay", [] {
    GetModel<ITaskInfo>()->CurrentSignInDay().Set(EDayOfSeven::Seven);
    GetModel<ITaskInfo>()->LastCollectDay().Set(EDayOfSeven::Six);
    HomeStage::OpenGallery();
});

}  // namespace
}  // namespace Main

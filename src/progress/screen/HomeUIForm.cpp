/*
 * Drives the home screen: its buttons open other forms, and the target switch moves a marker and
 * the entry pages together. AfterInitialize binds the buttons, then restores the stored page, then
 * may offer the tutorial. A tap on the switch goes through SwitchTarget, which stores the choice
 * and starts the scroll; the switching flag blocks further taps until the scroll reports its end.
 * When another form covers it, the screen stops its animations and closes.
 */
#include "progress/screen/HomeUIForm.h"

#include "SimpleFramework/ui/UIManager.h"
#include "SimpleFramework/widget/ButtonGroup.h"
#include "SimpleFramework/widget/StepScroll.h"
#include "app/form/widget/JumpableCoins.h"
#include "app/form/widget/JumpableItem.h"
#include "engine/animation/Tweens.h"
#include "engine/core/Architecture.h"
#include "engine/core/Delay.h"
#include "engine/ui/Image.h"
#include "progress/model/IAppInfo.h"
#include "progress/popup/ExitConfirmUIForm.h"
#include "progress/popup/GameRuleUIForm.h"
#include "progress/popup/MenuUIForm.h"
#include "progress/popup/PersonalInformationUIForm.h"
#include "progress/screen/AchievementExhibitionUIForm.h"
#include "progress/screen/GameEntryGroup.h"
#include "tutorial/GuideEnterUIForm.h"

namespace Main {
namespace {

constexpr float MarkerSeconds = 0.3F;

/// The preference holds a page once the player has chosen one, and a target score until then.
int PageOf(EWinTarget preference) {
    // A value from 0 to PageCount - 1 is taken as a page, so a stored 1 opens page 1. Anything
    // else is taken as a target and converted.
    const int page = static_cast<int>(preference);
    return page >= 0 && page < HomeUIForm::PageCount ? page : WinTargetExt::ToIndex(preference);
}

void OpenMenu() {
    UIManager::Instance().OpenUIForm<MenuUIForm>([](auto& menu) { menu.openScene = MenuUIForm::EOpenScene::Home; });
}

void OfferTutorial() {
    UIManager::Instance().OpenUIForm<GuideEnterUIForm>([](auto& board) {
        board.openScene = MenuUIForm::EOpenScene::Home;
        board.isFirstGuide = true;
    });
}

}  // namespace

// The paths follow the child names set in BuildHome and its helpers, and both sides have to change
// together.
ElementTable HomeUIForm::Elements() const {
    return {
        {BTN_Menu, "Top/Menu", Kind<Button>},
        {BTN_Avator, "Top/Avatar", Kind<Button>},
        {IMG_Avatar, "Top/Avatar/Head/Avatar", Kind<Image>},
        {BTN_HowToPlay, "Center/BattleEntry/HowToPlay/BG", Kind<Button>},
        {CS_EntryGroup_StepScroll, "Center/BattleEntry/GameEntries", Kind<StepScroll>},
        {CS_TargetSwitch_ButtonGroup, "Center/TargetSwitch", Kind<ButtonGroup>},
        {RT_TargetSelected, "Center/TargetSwitch/Selected", Kind<SceneObject>},
        {CS_ADGold_JumpableCoins, "Bottom/CoinGroup", Kind<JumpableCoins>},
        {CS_Mission_JumpableItem, "Bottom/Mission/Item", Kind<JumpableItem>},
        {BTN_Task, "Bottom/Mission/Button", Kind<Button>},
        {CS_Achievement_JumpableItem, "Bottom/Achievement/Item", Kind<JumpableItem>},
        {BTN_Achievement, "Bottom/Achievement/Button", Kind<Button>},
        {CS_Gold_JumpableItem, "Bottom/Gold/Item", Kind<JumpableItem>},
        {BTN_Gold, "Bottom/Gold/Button", Kind<Button>},
        {CS_Theme_JumpableItem, "Bottom/Theme/Item", Kind<JumpableItem>},
        {BTN_Theme, "Bottom/Theme/Button", Kind<Button>},
        {BTN_ADGold, "Bottom/GoldAdBtn", Kind<Button>},
        {CS_ADGold_JumpableMovie, "Bottom/GoldAdBtn/ADVideo", Kind<JumpableMovie>},
    };
}

void HomeUIForm::AfterInitialize() {
    BaseControllerUIForm::AfterInitialize();
    BindButtons();
    ShowStoredPage();
    // The flag is only read here, so the offer returns each time the screen is set up until the
    // flag is set. It comes last, when the home screen is ready beneath it.
    if (!GetModel<IAppInfo>()->IsShowedGameGuide().Get()) OfferTutorial();
}

void HomeUIForm::BindButtons() {
    OnClick(BTN_Menu, OpenMenu);
    OnClick(BTN_Achievement, [] { UIManager::Instance().OpenUIForm<AchievementExhibitionUIForm>(); });
    OnClick(BTN_Avator, [] { UIManager::Instance().OpenUIForm<PersonalInformationUIForm>(); });
    OnClick(BTN_HowToPlay, [] { UIManager::Instance().OpenUIForm<GameRuleUIForm>(); });
    OnClick(BTN_ADGold, [this] { isCollecting = true; });
    GetElement<ButtonGroup>(CS_TargetSwitch_ButtonGroup)->onClick.Connect(*this, [this](int cur, int /*pre*/) {
        SwitchTarget(cur);
    });
}

void HomeUIForm::ShowStoredPage() {
    const int page = PageOf(GetModel<IAppInfo>()->PreferenceMode().Get());
    StepScroll& pages = *GetElement<StepScroll>(CS_EntryGroup_StepScroll);
    // This is what lets SwitchTarget accept the next tap.
    pages.endMoving = [this] { switching = false; };
    // Has to precede Init, or the first pages would appear without pictures and targets.
    pages.scroll->beforeShow = [this](ScrollItem& item) { BeforeEntryGroupShow(item); };
    pages.scroll->Init(page);
    // Placed without a tween, so the screen opens with the marker already on the stored page.
    GetElement<SceneObject>(RT_TargetSelected)->SetAnchoredPosition(PageButtonPosition(page));
}

void HomeUIForm::BeforeEntryGroupShow(ScrollItem& item) const {
    const auto page = static_cast<std::size_t>(item.index);
    // The cast turns a negative index into a huge one, so this single test rejects both ends of
    // the range.
    if (page >= PageCount) return;
    item.GetCachedComponent<GameEntryGroup>()->Init(competitionSprites[page], classicSprites[page],
                                                    TargetOfPage(item.index));
}

void HomeUIForm::SwitchTarget(int cur) {
    // A tap during a scroll is dropped whole, so the stored choice, the marker and the page cannot
    // drift apart.
    if (std::exchange(switching, true)) return;
    // Stores the page number in the enum's type, not a target score; PageOf reads it back as a
    // page.
    GetModel<IAppInfo>()->PreferenceMode().Set(static_cast<EWinTarget>(cur));
    Tweens::AnchorMove(*GetElement<SceneObject>(RT_TargetSelected), PageButtonPosition(cur), MarkerSeconds);
    GetElement<StepScroll>(CS_EntryGroup_StepScroll)->PageTo(cur);
}

Vec2 HomeUIForm::PageButtonPosition(int page) const {
    // The marker and the buttons are children of the same object, so a button's anchored position
    // can be used for the marker as it is.
    return (*GetElement<ButtonGroup>(CS_TargetSwitch_ButtonGroup))[page].Owner().AnchoredPosition();
}

Task<> HomeUIForm::OnCover(FormType other) {
    for (auto* item : Owner().GetAllInChildren<JumpableItem>()) item->StopAnimation();
    GetElement<JumpableCoins>(CS_ADGold_JumpableCoins)->StopAnimation();
    // Under the achievements screen, home stays for another 300 ms before it closes; under other
    // forms it closes at once.
    if (other == typeid(AchievementExhibitionUIForm)) co_await Delay(300ms);
    UIManager::Instance().CloseUIForm(*this).Forget();
}

Task<bool> HomeUIForm::Exit() {
    // Leaving from home only asks for confirmation; nothing is closed here.
    UIManager::Instance().OpenUIForm<ExitConfirmUIForm>();
    return FromResult(true);
}

}  // namespace Main

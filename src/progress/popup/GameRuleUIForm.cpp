/*
 * Turns the pages of the rules popup and keeps the arrows, dots and close button in step with the
 * current index. Every turn goes through TurnBy. In the first-launch guide the close button leads
 * through the pages before it closes, each page is reported once, and closing starts a battle.
 */
#include "progress/popup/GameRuleUIForm.h"

#include <algorithm>

#include "app/service/ILocalizationSystem.h"
#include "engine/core/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rules/definition/Events.h"
#include "services/analytics/IAppDataCollectSystem.h"

namespace Main {
namespace {

constexpr int LastPage = GameRuleUIForm::PageCount - 1;
/// The guide reports its pages by their indices, and its closing as the step after them.
constexpr int ClosingStep = GameRuleUIForm::PageCount;

}  // namespace

ElementTable GameRuleUIForm::Elements() const {
    return {
        {GO_Rule1, "Panel/Rules/Rule_1", Kind<SceneObject>},
        {GO_Rule2, "Panel/Rules/Rule_2", Kind<SceneObject>},
        {GO_Rule3, "Panel/Rules/Rule_3", Kind<SceneObject>},
        {IMG_Page1, "Panel/PageCtrl/Counter/Page1", Kind<Image>},
        {IMG_Page2, "Panel/PageCtrl/Counter/Page2", Kind<Image>},
        {IMG_Page3, "Panel/PageCtrl/Counter/Page3", Kind<Image>},
        {BTN_Pre, "Panel/PageCtrl/PreBtn", Kind<Button>},
        {IMG_Pre, "Panel/PageCtrl/PreBtn", Kind<Image>},
        {BTN_Next, "Panel/PageCtrl/NextBtn", Kind<Button>},
        {IMG_Next, "Panel/PageCtrl/NextBtn", Kind<Image>},
        {BTN_Close, "Panel/Close", Kind<Button>},
        {RTX_Close, "Panel/Close/Text", Kind<RichText>},
    };
}

GameRuleUIForm::EElement GameRuleUIForm::GetPage(int page) {
    // The checked access throws on a page outside 0 to 2. The index passes, because SwitchIndex
    // clamps it.
    return std::array{GO_Rule1, GO_Rule2, GO_Rule3}.at(static_cast<std::size_t>(page));
}

GameRuleUIForm::EElement GameRuleUIForm::GetPageCounter(int page) {
    return std::array{IMG_Page1, IMG_Page2, IMG_Page3}.at(static_cast<std::size_t>(page));
}

void GameRuleUIForm::BeforePopup() {
    OnClick(BTN_Next, [this] { NextPage(); });
    OnClick(BTN_Pre, [this] { PrePage(); });
    OnClick(BTN_Close, [this] { Close(); });
    // Turning by 0 stays on the page but brings the label, arrows and dots into line with it. The
    // opener must have set the guide flag by now, since the label depends on it.
    TurnBy(0);
    CheckAndSendEvent();
}

Task<bool> GameRuleUIForm::OnExit() {
    // The guide answers at once and closes nothing. Otherwise the base class decides.
    return isAppFirstLunchGuide ? FromResult(true) : BasePopupUIForm::OnExit();
}

void GameRuleUIForm::PrePage() {
    // Sends no report: a page further back has been reported on the way forward.
    TurnBy(-1);
}

void GameRuleUIForm::NextPage() {
    TurnBy(1);
    CheckAndSendEvent();
}

void GameRuleUIForm::Close() {
    // Has to come before ActOnce, or the first tap on "Next" would use up the single action. In
    // the guide, two taps lead from page 0 to page 2 and the third one closes.
    if (HasPagesToRead()) return NextPage();
    if (!ActOnce()) return;
    CloseSelf().Forget();
    if (!isAppFirstLunchGuide) return;
    GetSystem<IAppDataCollectSystem>()->GuideSteps(ClosingStep);
    SendEvent(BattleControllerEvents::StartNewGame{.clear = false});
}

void GameRuleUIForm::TurnBy(int pages) {
    // The old page must be hidden before the index moves, because SwitchPage acts on whatever the
    // index names.
    SwitchPage(false);
    SwitchIndex(pages);
    SwitchPage(true);
    UpdateBtnSprite();
    UpdatePageCounter();
}

void GameRuleUIForm::SwitchIndex(int value) {
    // The arrows stay clickable at both ends, and the clamp absorbs the tap: 0 - 1 stays 0, and 2
    // + 1 stays 2.
    index = std::clamp(index + value, 0, LastPage);
    CheckCloseable();
}

std::string GameRuleUIForm::RuleTitleKey() const {
    return Format("RuleTitle{0}", index);
}

void GameRuleUIForm::SwitchPage(bool isOn) {
    GetElement<SceneObject>(GetPage(index))->SetActive(isOn);
}

bool GameRuleUIForm::HasPagesToRead() const {
    return isAppFirstLunchGuide && index != LastPage;
}

void GameRuleUIForm::CheckCloseable() {
    GetElement<RichText>(RTX_Close)->SetText(localizationSystem->GetLocalization(HasPagesToRead() ? "Next" : "Close"));
}

void GameRuleUIForm::UpdateBtnSprite() {
    GetElement<Image>(IMG_Pre)->SetSprite(index > 0 ? interactableBtn : uninteractableBtn);
    GetElement<Image>(IMG_Next)->SetSprite(index < LastPage ? interactableBtn : uninteractableBtn);
}

void GameRuleUIForm::UpdatePageCounter() {
    for (int page = 0; page < PageCount; ++page) {
        const auto dot = GetElement<Image>(GetPageCounter(page));
        dot->SetSprite(page == index ? currentPage : otherPage);
        // The two dot sprites may differ in size, and without this the new one would keep the old
        // one's measure.
        dot->SetNativeSize();
    }
}

void GameRuleUIForm::CheckAndSendEvent() {
    // The exchange marks the page in the same step, so coming back to it sends nothing. Outside
    // the guide the test stops earlier and no page is marked.
    if (!isAppFirstLunchGuide || std::exchange(htpPageOpenedFlag.at(static_cast<std::size_t>(index)), true)) return;
    GetSystem<IAppDataCollectSystem>()->GuideSteps(index);
}

}  // namespace Main

/*
 * Slides the side menu in, wires its entries and slides it out again. MenuInit first picks the
 * entries to suit the opener's scene. Enter then waits for the slide before it attaches any click,
 * so taps on the way in do nothing. CloseMenu and ExitClick share one flag, so only the first
 * request to leave is acted on.
 */
#include "progress/popup/MenuUIForm.h"

#include "SimpleFramework/ui/UIManager.h"
#include "common/EAnimationGroup.h"
#include "common/IAnimationUtility.h"
#include "engine/animation/Tweens.h"
#include "engine/core/Architecture.h"
#include "engine/ui/Button.h"
#include "progress/popup/GameRuleUIForm.h"
#include "progress/popup/ReviewUIForm.h"
#include "progress/popup/SettingsUIForm.h"
#include "services/platform/IPlatformUtility.h"
#include "tutorial/GuideEnterUIForm.h"

namespace Main {
namespace {

constexpr float SlideSeconds = 0.3F;

template <class T>
void OpenUnlessOpen(std::function<void(T&)> fill = {}) {
    auto& forms = UIManager::Instance();
    // If the form is already open, nothing happens and `fill` is dropped, so the open form keeps
    // its values.
    if (!forms.HasUIForm<T>()) forms.OpenUIForm<T>(std::move(fill));
}

}  // namespace

ElementTable MenuUIForm::Elements() const {
    return {
        {BTN_Mask, "", Kind<Button>},
        {RT_MenuBoard, "Menu", Kind<SceneObject>},
        {BTN_Close, "Menu/Close", Kind<Button>},
        {GO_Settings, "Menu/Items/Settings", Kind<SceneObject>},
        {BTN_Settings, "Menu/Items/Settings/BG", Kind<Button>},
        {GO_Rule, "Menu/Items/Rule", Kind<SceneObject>},
        {BTN_Rule, "Menu/Items/Rule/BG", Kind<Button>},
        {GO_Tutorial, "Menu/Items/Tutorial", Kind<SceneObject>},
        {BTN_Tutorial, "Menu/Items/Tutorial/BG", Kind<Button>},
        {GO_Evaluation, "Menu/Items/Evaluation", Kind<SceneObject>},
        {BTN_Evaluation, "Menu/Items/Evaluation/BG", Kind<Button>},
        {GO_Privacy, "Menu/Items/Privacy", Kind<SceneObject>},
        {BTN_Privacy, "Menu/Items/Privacy/BG", Kind<Button>},
        {GO_ContactUs, "Menu/Items/ContactUs", Kind<SceneObject>},
        {BTN_ContactUs, "Menu/Items/ContactUs/BG", Kind<Button>},
        {GO_Exit, "Menu/Items/Exit", Kind<SceneObject>},
        {BTN_Exit, "Menu/Items/Exit/BG", Kind<Button>},
    };
}

void MenuUIForm::MenuInit() {
    // Exit is offered only in a game, and rating, privacy and contact only at home. Settings,
    // rules and tutorial stay in both. The opener has to set openScene before this runs.
    const bool atHome = openScene == EOpenScene::Home;
    for (const auto entry : {GO_Evaluation, GO_Privacy, GO_ContactUs})
        GetElement<SceneObject>(entry)->SetActive(atHome);
    GetElement<SceneObject>(GO_Exit)->SetActive(!atHome);
}

Task<> MenuUIForm::Enter() {
    co_await OpenMenu();
    for (const auto button : {BTN_Close, BTN_Mask}) OnClick(button, [this] { CloseMenu().Forget(); });
    OnClick(BTN_Settings, [] { OpenUnlessOpen<SettingsUIForm>(); });
    OnClick(BTN_Rule, [this] { RulesClick(); });
    OnClick(BTN_Tutorial, [this] { TutorialClick(); });
    OnClick(BTN_Evaluation, [this] { EvaluationClick(); });
    OnClick(BTN_Privacy, [] { GetUtility<IPlatformUtility>()->Privacy(); });
    OnClick(BTN_ContactUs, [] { GetUtility<IPlatformUtility>()->ContactUs(); });
    OnClick(BTN_Exit, [this] { ExitClick(); });
    // Called last, when the board is at rest, so a position read from TutorialWorldPos in this
    // callback is the final one.
    if (menuOpened) menuOpened();
}

Task<> MenuUIForm::OpenMenu() {
    // The board hangs by its right edge, so moving it by its own width brings it fully into view.
    // The template's board is 700 wide and goes from x = 0 to 700.
    return SlideTo(GetElement<SceneObject>(RT_MenuBoard)->Size().x);
}

Task<> MenuUIForm::CloseMenu() {
    // A further tap during the slide returns here, so a second slide and a second close are not
    // started.
    if (std::exchange(isInteracting, true)) co_return;
    co_await SlideTo(0);
    isInteracting = false;
    co_await UIManager::Instance().TryCloseUIForm<MenuUIForm>();
}

Task<> MenuUIForm::SlideTo(float x) {
    const Tween slide = Tweens::AnchorMoveX(*GetElement<SceneObject>(RT_MenuBoard), x, SlideSeconds);
    co_await animationUtility->AniAwaiter(slide, EAnimationGroup::Battle::Battle_Deal);
}

Task<bool> MenuUIForm::OnExit() {
    // Starts the slide and answers without waiting for it, since CloseMenu closes the form itself.
    CloseMenu().Forget();
    return FromResult(true);
}

Vec3 MenuUIForm::TutorialWorldPos() const {
    return GetElement<Button>(BTN_Tutorial)->Owner().Position();
}

void MenuUIForm::RulesClick() {
    // No fill is given, so the rules open with the guide flag at false and can be closed on any
    // page. The menu slides out at the same time.
    OpenUnlessOpen<GameRuleUIForm>();
    CloseMenu().Forget();
}

void MenuUIForm::TutorialClick() {
    // The scene is copied into the callback, which therefore does not need this menu, already on
    // its way out.
    OpenUnlessOpen<GuideEnterUIForm>([scene = openScene](GuideEnterUIForm& board) { board.openScene = scene; });
    CloseMenu().Forget();
}

void MenuUIForm::EvaluationClick() {
    OpenUnlessOpen<ReviewUIForm>();
    CloseMenu().Forget();
}

void MenuUIForm::ExitClick() {
    // The scene is tested first, so at home the flag stays untouched. In a game the tap raises it
    // and closes without the slide, and it has no effect if the menu is already sliding out.
    if (openScene == EOpenScene::Game && !std::exchange(isInteracting, true)) CloseSelf().Forget();
}

}  // namespace Main

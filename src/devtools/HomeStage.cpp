/*
 * Brings a driven game to a state in which the home screen's widgets can be looked at. `Launch`
 * boots the game and leaves the battle scene, `GiveSampleProgress` writes fixed values into the
 * progress models, and `OpenGallery` puts up a canvas whose button switches between two pages. The
 * first two are separate steps, and the models can be filled only while a runtime exists.
 */
#include "devtools/HomeStage.h"

#include "app/boot/BattleScene.h"
#include "devtools/GameDriver.h"
#include "engine/core/Architecture.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "progress/model/IAchievementInfo.h"
#include "progress/model/IAppInfo.h"
#include "progress/model/IExpInfo.h"
#include "progress/model/ITaskInfo.h"
#include "progress/screen/CoinGoods.h"
#include "progress/screen/MissionBoard.h"
#include "progress/screen/ScreenKit.h"
#include "progress/screen/SignInDays.h"

namespace Main {
namespace {

void GiveAchievements() {
    using enum EAchievementElement;
    using enum EAchievementLevel;
    auto& info = *GetModel<IAchievementInfo>();
    // Sets the level reached with its count, and apart from it the level whose reward was
    // collected. The samples differ in that gap: Trickster has reached Silver but collected
    // Bronze, Champion has collected all it reached, and Skilled has reached nothing yet.
    const auto give = [&](EAchievementElement element, AchievementExp exp, EAchievementLevel collected) {
        info.ElementExps()->Set(element, exp);
        info.RewardAccept()->Set(element, collected);
    };
    give(Trickster, {Silver, 140}, Bronze);
    give(Champion, {Silver, 32}, Silver);
    give(CompetitiveChampion, {Diamond, 10}, Diamond);
    give(Skilled, {None, 3}, None);
    give(Untouchable, {Gold, 1}, None);
    info.AchievementPointExp().Set({2, 90});
    info.AchievementPointRewardAccept().Set(1);
}

void GiveTasks() {
    auto& info = *GetModel<ITaskInfo>();
    info.CurrentSignInDay().Set(EDayOfSeven::Four);
    info.LastCollectDay().Set(EDayOfSeven::Twe);
    info.TaskGroups()->SetValue(std::vector(ITaskInfo::SlotCount, ETaskGroup::Mix2));
    info.TaskItemIndex()->SetValue({0, 1, 2, 3});
    info.CurrentProgress()->SetValue({9, 1, 3, 0});
}

void BuildSignInPage(Builder page) {
    BuildSignInCalendar(Kit::Panel(page, "Panel", {1020, 1160}).Title("Reward")).At(0, -26);
}

void BuildGoodsPage(Builder page) {
    BuildMissionBoard(page).Owner().SetAnchoredPosition({0, 420});
    const Builder shelf = Kit::Panel(page, "Shelf", {1000, 560}).Title("Coins").At(0, -290);
    BuildCoinGoods(shelf.Child("Few").At(-300, -14), "home/coins", 500, "0.99");
    BuildCoinGoods(shelf.Child("More").At(0, -14), "home/gift", 3000, "4.99");
    BuildCoinGoods(shelf.Child("Most").At(300, -14), "home/chest_open", 12000, "14.99");
}

// The page must hold a `MissionBoard`, so this suits the goods page and not the sign-in page.
void PlayEntrances(const SceneObject& page) {
    constexpr float SlideSeconds = 0.4F;
    constexpr float StaggerSeconds = 0.15F;
    auto& missions = *page.GetInChildren<MissionBoard>();
    missions.UpdateMission();
    missions.ShowBoard(true, SlideSeconds);
    // The delay grows before it is used, so the three goods start after 0.15, 0.3 and 0.45
    // seconds, the first two within the 0.4 seconds given to the board.
    for (float delay = 0; auto* goods : page.GetAllInChildren<CoinGoods>()) {
        goods->EntranceTween().SetDelay(delay += StaggerSeconds);
    }
}

const Template SignInPage{"GallerySignIn", BuildSignInPage};
const Template GoodsPage{"GalleryGoods", BuildGoodsPage};

/// A page is built afresh each time that it is shown, so that its entrance plays again.
class Gallery final : public Component {
    // `BuildGallery` attaches this component before it adds the button, so "Next" can be looked up
    // only once the whole gallery is built. The name must be the same in both places.
    void Start() override {
        Owner().Find("Next")->Get<Button>()->onClick.Connect(*this, [this] { TurnPage(); });
        TurnPage();
    }

    void TurnPage() {
        // This has to be worked out before the old page is destroyed, because it reads that page's
        // name. With no page yet it is false, so the sign-in page comes first and the two then
        // alternate.
        const bool showsGoods = page && page->Name() == SignInPage.Key();
        if (page) page->DestroyNow();
        page = *Builder((showsGoods ? GoodsPage : SignInPage).Instantiate(&Owner())).Stretch();
        if (showsGoods) PlayEntrances(*page);
    }

    Ref<SceneObject> page;
};

void BuildGallery(Builder gallery) {
    ScreenKit::Scenery(gallery.With<Canvas>().With<CanvasScaler>().With<Gallery>());
    Kit::Button(gallery, "Next", Kit::Blue).Text("Next").At(0, -720);
}

}  // namespace

void HomeStage::Launch(GameDriver& game) {
    game.LaunchToTable();
    // The exit is a task that nobody awaits here, and it needs frames to get on. The second that
    // follows gives it those: 60 frames offscreen at the default frame length.
    BattleScene::Instance().Exit(SceneMachine::Instance()).Forget();
    game.Advance(1);
}

void HomeStage::GiveSampleProgress() {
    GetModel<IAppInfo>()->IsShowedGameGuide().Set(true);
    GetModel<IExpInfo>()->TargetIndex().Set(6);
    GetModel<IExpInfo>()->CurrentExp().Set(70);
    GiveAchievements();
    GiveTasks();
}

// Each call makes a further gallery. The template is a temporary, and the object made from it is
// what the caller gets.
SceneObject& HomeStage::OpenGallery() {
    return Template("WidgetGallery", BuildGallery).Instantiate();
}

}  // namespace Main

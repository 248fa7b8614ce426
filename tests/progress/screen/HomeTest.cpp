// The home screen and all that it leads to, worked through the pointer and the back key in the running game.
#include "SimpleFramework/ui/UIManager.h"
#include "SimpleFramework/widget/StepScroll.h"
#include "common/IPersistenceUtility.h"
#include "devtools/HomeStage.h"
#include "engine/platform/Desktop.h"
#include "engine/scene/Screen.h"
#include "engine/ui/ScreenSpace.h"
#include "progress/model/IAchievementInfo.h"
#include "progress/model/IAppInfo.h"
#include "progress/model/IPropertyInfo.h"
#include "progress/model/ITaskInfo.h"
#include "progress/popup/ExitConfirmUIForm.h"
#include "progress/popup/GameRuleUIForm.h"
#include "progress/popup/MenuUIForm.h"
#include "progress/popup/PersonalInformationUIForm.h"
#include "progress/popup/ReviewUIForm.h"
#include "progress/popup/RewardUIForm.h"
#include "progress/popup/SettingsUIForm.h"
#include "progress/screen/AchievementDetailItem.h"
#include "progress/screen/AchievementExhibitionUIForm.h"
#include "progress/screen/CoinGoods.h"
#include "progress/screen/GameEntryGroup.h"
#include "progress/screen/HomeUIForm.h"
#include "progress/screen/MissionBoard.h"
#include "progress/screen/SignInDays.h"
#include "support/GameTest.h"
#include "tutorial/GuideEnterUIForm.h"

namespace Main {
namespace {

using Exhibition = AchievementExhibitionUIForm;
using testing::ElementsAre;
using testing::StartsWith;

// One reward line is presented in 2.8 s, so this wait also leaves time for an offer with more than
// one line.
constexpr float PresentationSeconds = 4;

// Begins each test in a launched game with sample progress, which the expected names, counts and
// coins rest on. Forms are addressed by type and their parts by path. Most helpers let a second
// pass after acting, so that a transition is over before the test looks; where a test wants to
// look or touch in mid-transition, it passes a shorter wait.
class HomeTest : public GameTest {
protected:
    HomeTest() {
        HomeStage::Launch(game);
        HomeStage::GiveSampleProgress();
    }

    template <class T>
    static bool IsOpen() {
        return UIManager::Instance().HasUIForm<T>();
    }

    // The form has to be open already, since its pointer is used straight away. The path starts at
    // the form's own object.
    template <class T>
    static SceneObject& Part(std::string_view path) {
        return *Ref(UIManager::Instance().TryGetUIForm<T>()->Owner().Find(path));
    }

    template <class T>
    static std::string TextOf(std::string_view path) {
        return Part<T>(path).template Get<RichText>()->GetText();
    }

    // Goes straight to the manager, past the buttons that would lead to the form. A test can set
    // the form up through `fill`, as the menu test does with `openScene`.
    template <class T>
    void Open(std::function<void(T&)> fill = {}) {
        UIManager::Instance().OpenUIForm<T>(std::move(fill));
        game.Advance(1);
    }

    // A wait of 0 lets the next touch follow while the effect of this one is still under way.
    template <class T>
    void Tap(std::string_view path, float thenWait = 1) {
        game.Tap(Part<T>(path));
        game.Advance(thenWait);
    }

    void Back() {
        game.Back();
        game.Advance(1);
    }

    // The area that collects becomes active only when the presentation has ended, so the wait has
    // to come before the tap.
    void CollectOffer() {
        game.Advance(PresentationSeconds);
        Tap<RewardUIForm>("TipToClose");
    }

    // The sample progress is not given a second time, so whatever a test finds afterwards has come
    // through the save.
    void Relaunch() {
        game.Quit();
        HomeStage::Launch(game);
    }

    static int Coins() { return GetModel<IPropertyInfo>()->Coin().Get(); }

    static int ShownTarget() {
        const auto& list = *Part<HomeUIForm>("Center/BattleEntry/GameEntries").Get<NScrollList>();
        // Index 0 counts from what is in view, so this gives the target of the page being shown,
        // not of the first page in the list.
        return list.GetApproximateIndex(0)->GetCachedComponent<GameEntryGroup>()->target;
    }

    static float MarkerX() { return Part<HomeUIForm>("Center/TargetSwitch/Selected").AnchoredPosition().x; }

    static NScrollList& Pages() { return *Part<Exhibition>("Middle/DetailPanel").Get<NScrollList>(); }

    /// Counted from the top of the view.
    static AchievementDetailItem& Card(int place) {
        // Each group holds two cards: place 3 is item 1 of group 1.
        return *Pages().GetApproximateIndex(place / 2)->GetCachedComponent<AchievementDetailGroup>()->items[place % 2];
    }

    static std::string Describe(const AchievementDetailItem& card) {
        // A card without an icon gives its name alone, as in "Locked". Others read like
        // "Trickster_Silver 100/100 Collect!", where the exclamation mark stands for the active
        // hint that a reward can be taken.
        if (!card.iconGO->IsActiveSelf()) return card.collectName->GetText();
        return fmt::format("{} {} {}{}", card.iconImage->GetSprite().Key().substr(std::strlen("achievement/")),
                           card.progress->value->GetText(), card.collectName->GetText(),
                           card.receivableHint->IsActiveSelf() ? "!" : "");
    }
};

TEST_F(HomeTest, LeadsToTheExhibitionWhereARewardIsCollectedAndSavedAndBackLeadsHome) {
    const int coins = Coins();
    Open<HomeUIForm>();
    // After 0.2 s the change of screens is still under way, so the exhibition must not be there
    // yet; the further second completes it.
    Tap<HomeUIForm>("Bottom/Achievement/Button", 0.2F);
    EXPECT_FALSE(IsOpen<Exhibition>());
    game.Advance(1);
    ASSERT_TRUE(IsOpen<Exhibition>());
    EXPECT_FALSE(IsOpen<HomeUIForm>());

    game.Tap(Card(3).Owner());  // Not reached.
    game.Advance(1);
    EXPECT_FALSE(IsOpen<RewardUIForm>());

    game.Tap(Card(0).Owner());
    // The presentation is still running at 1.5 s, so the touch in the middle must neither pay nor
    // close the popup.
    game.Advance(1.5F);
    game.Tap(Screen::Size() / 2.F);  // Too early.
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(TextOf<RewardUIForm>("Center/Rewads/Coin/Value"), "50");
    EXPECT_EQ(TextOf<RewardUIForm>("Center/Rewads/AchievementExp/Value"), "20");
    EXPECT_FALSE(Part<RewardUIForm>("Center/Rewads/Undo").IsActiveSelf());
    CollectOffer();
    // Collecting Silver moves the card on to its Gold goal.
    EXPECT_EQ(Describe(Card(0)), "Trickster_Gold 140/500 In progress");
    EXPECT_EQ(TextOf<Exhibition>("Middle/InfoPanel/AchievementLevel/Text"), "Achievement level 3");
    // A bar at 10 after a gain of 20 means that a level was passed: 90 + 20 = 110, of which 100 go
    // into the level.
    EXPECT_EQ(TextOf<Exhibition>("Middle/InfoPanel/AchievementPointBar/Value"), "10/100");

    Tap<Exhibition>("Top/Back");
    EXPECT_TRUE(IsOpen<HomeUIForm>());
    EXPECT_FALSE(IsOpen<Exhibition>());

    Relaunch();
    EXPECT_EQ(Coins(), coins + 50);
    // The accepted level has to be saved along with the coins, or the same reward could be taken
    // again after a relaunch.
    EXPECT_EQ(GetModel<IAchievementInfo>()->RewardAccept().Get()[EAchievementElement::Trickster],
              EAchievementLevel::Silver);
}

// Screens that climbed with every trip would end up over the popups.
TEST_F(HomeTest, ATripToTheExhibitionLeavesTheSortingOrderAsItWas) {
    // Looks the form up anew each time, because the home screen is closed during the trip.
    const auto order = [] { return UIManager::Instance().TryGetUIForm<HomeUIForm>()->GetUIInfo().sortingOrder; };
    Open<HomeUIForm>();
    const int first = order();
    Tap<HomeUIForm>("Bottom/Achievement/Button");
    ASSERT_FALSE(IsOpen<HomeUIForm>());
    Back();
    EXPECT_EQ(order(), first);
}

TEST_F(HomeTest, OpensItsPopupsAndAsksBeforeLeaving) {
    Open<HomeUIForm>();
    Tap<HomeUIForm>("Top/Avatar");
    EXPECT_TRUE(IsOpen<PersonalInformationUIForm>());
    Back();
    Tap<HomeUIForm>("Center/BattleEntry/HowToPlay/BG");
    EXPECT_TRUE(IsOpen<GameRuleUIForm>());
    Back();
    // The first back closed the rules. This one reaches the home screen itself, which asks for
    // confirmation and stays open beneath the question.
    Back();
    EXPECT_TRUE(IsOpen<ExitConfirmUIForm>());
    EXPECT_TRUE(IsOpen<HomeUIForm>());
}

TEST_F(HomeTest, OffersTheTutorialUntilItHasBeenShown) {
    // With the flag cleared, opening the home screen is enough to bring up the tutorial offer;
    // nothing is tapped.
    GetModel<IAppInfo>()->IsShowedGameGuide().Set(false);
    Open<HomeUIForm>();
    EXPECT_TRUE(UIManager::Instance().TryGetUIForm<GuideEnterUIForm>()->isFirstGuide);
}

TEST_F(HomeTest, SwitchesOnePageAtATimeAndRemembersIt) {
    GetModel<IAppInfo>()->PreferenceMode().Set(EWinTarget::_300);
    Open<HomeUIForm>();
    // A preferred target of 300 opens on the page for 100.
    EXPECT_EQ(ShownTarget(), 100);

    Tap<HomeUIForm>("Center/TargetSwitch/1");  // The page that is shown must not lock the switch.
    // No time passes after this tap, so the one on page 0 falls into the running switch and is
    // dropped. That is why page 2, with target 150, is the one shown.
    Tap<HomeUIForm>("Center/TargetSwitch/2", 0);
    Tap<HomeUIForm>("Center/TargetSwitch/0");
    EXPECT_EQ(ShownTarget(), 150);
    const float marker = MarkerX();
    EXPECT_EQ(marker, Part<HomeUIForm>("Center/TargetSwitch/2").AnchoredPosition().x);

    // Keeps the tutorial offer from coming up over the home screen after the relaunch.
    GetModel<IAppInfo>()->IsShowedGameGuide().Set(true);
    GetUtility<IPersistenceUtility>()->Save();
    Relaunch();
    Open<HomeUIForm>();
    EXPECT_EQ(ShownTarget(), 150);
    EXPECT_EQ(MarkerX(), marker);
}

TEST_F(HomeTest, TheMenusEntriesOpen) {
    std::vector<std::string> links;
    Service<Links>().handler = [&](const std::string& address) { links.push_back(address); };
    Open<HomeUIForm>();

    Tap<HomeUIForm>("Top/Menu");
    Tap<MenuUIForm>("Menu/Logo");  // The board itself is no way out.
    // The menu opened from home shows the links and hides the exit; the menu of a game does the
    // reverse.
    EXPECT_FALSE(Part<MenuUIForm>("Menu/Items/Exit").IsActiveSelf());
    Tap<MenuUIForm>("Menu/Items/Privacy");
    Tap<MenuUIForm>("Menu/Items/ContactUs");
    // ElementsAre wants exactly these two in this order, so the tap on the logo must not have
    // opened a link either.
    EXPECT_THAT(links, ElementsAre(StartsWith("file:"), StartsWith("mailto:")));
    Tap<MenuUIForm>("Menu/Items/Settings");
    EXPECT_TRUE(IsOpen<SettingsUIForm>());
    // Settings open on top of the menu, so back returns to it. The entries in the loop below close
    // the menu instead.
    Back();
    ASSERT_TRUE(IsOpen<MenuUIForm>());
    // Near the right edge the touch misses the board, and that closes the menu.
    game.Tap({Screen::Width() - 20, 900});
    game.Advance(1);
    EXPECT_FALSE(IsOpen<MenuUIForm>());

    // Pointers to the IsOpen instances let one loop check forms of different types. Spelling out
    // the first pair fixes the type for the others.
    for (const auto& [entry, isOpen] : {std::pair{"Rule", &IsOpen<GameRuleUIForm>},
                                        {"Evaluation", &IsOpen<ReviewUIForm>},
                                        {"Tutorial", &IsOpen<GuideEnterUIForm>}}) {
        Tap<HomeUIForm>("Top/Menu");
        Tap<MenuUIForm>(std::string("Menu/Items/") + entry);
        EXPECT_TRUE(isOpen()) << entry;
        EXPECT_FALSE(IsOpen<MenuUIForm>()) << entry;
        Back();
    }
}

TEST_F(HomeTest, TheMenuOfAGameHasAnExitInPlaceOfTheLinks) {
    Open<MenuUIForm>([](auto& menu) { menu.openScene = MenuUIForm::EOpenScene::Game; });
    EXPECT_FALSE(Part<MenuUIForm>("Menu/Items/Privacy").IsActiveSelf());
    Tap<MenuUIForm>("Menu/Items/Exit", 0.4F);
    EXPECT_FALSE(IsOpen<MenuUIForm>());
}

TEST_F(HomeTest, ARewardIsGrantedOnceWheneverItIsCollected) {
    // The presentation of one line ends 2.8 s after the popup opens: these straddle that moment.
    for (const float backAfter : {0.5F, 2.6F, 2.7F, 2.8F, 3.5F}) {
        // The count starts afresh for each delay, so the check below speaks for one offer only.
        int grants = 0;
        RewardUIForm::Offer(RewardUIForm::BuildRewards({{EPropertyType::Coin, 5}}), [&] { ++grants; });
        game.Advance(backAfter);
        // Back and touch alternate well past the point where the popup closes. Whichever of them
        // collects, the ones left over must not grant again.
        for (int i = 0; i < 8; ++i) {
            game.Back();
            game.Tap(Screen::Size() / 2.F);
        }
        EXPECT_EQ(grants, 1) << backAfter;
        // A popup left open would take the input meant for the next offer, so the test stops here.
        ASSERT_FALSE(IsOpen<RewardUIForm>());
    }
}

TEST_F(HomeTest, TheCollectAreaComesTheMomentThePresentationEnds) {
    int grants = 0;
    RewardUIForm::Offer(RewardUIForm::BuildRewards({{EPropertyType::Coin, 5}}), [&] { ++grants; });
    // The fade-in, 0.2 s, 0.5 s, the line's 0.3 s fade and 1.5 s.
    game.Advance(2.75F);
    // At 2.75 s the presentation is 0.05 s short of its end: the area is hidden and a touch pays
    // nothing.
    EXPECT_FALSE(Part<RewardUIForm>("TipToClose").IsActiveSelf());
    game.Tap(Screen::Size() / 2.F);
    EXPECT_EQ(grants, 0);
    // Brings the time to 2.8 s. The area is there at once, and a single touch on it collects
    // without further waiting.
    game.Advance(0.05F);
    EXPECT_TRUE(Part<RewardUIForm>("TipToClose").IsActiveSelf());
    game.Tap(Screen::Size() / 2.F);
    EXPECT_EQ(grants, 1);
}

TEST_F(HomeTest, CardsShowEveryStateAndTheListPagesToItsEnd) {
    Open<Exhibition>();
    // The first cards cover three states: a reward to collect, a goal in progress, and a top level
    // that is completed and has nothing left to take.
    EXPECT_EQ(Describe(Card(0)), "Trickster_Silver 100/100 Collect!");
    EXPECT_EQ(Describe(Card(1)), "Champion_Gold 32/50 In progress");
    EXPECT_EQ(Describe(Card(2)), "CompetitiveChampion_Diamond 10/10 Completed");
    EXPECT_EQ(Describe(Card(3)), "Skilled_Bronze 3/5 In progress");

    // Places count from the top of the view, so after a turn the same Card(0) reads another
    // achievement.
    const auto turn = [&](int pages) {
        for (int i = 0; i < pages; ++i) Tap<Exhibition>("Middle/ArrowBtn");
    };
    turn(3);
    EXPECT_EQ(Describe(Card(0)), "Untouchable_Gold 1/1 Collect!");
    EXPECT_EQ(Describe(Card(3)), "Legendary_Diamond 0/1 In progress");
    turn(2);
    EXPECT_EQ(Describe(Card(0)), "Locked");
    turn(3);
    // After 3 + 2 + 3 = 8 turns the list stands at its end, where the arrow has to be disabled.
    EXPECT_THAT(Describe(Card(3)), StartsWith("Beginner"));
    const auto& arrow = *Part<Exhibition>("Middle/ArrowBtn").Get<Button>();
    EXPECT_FALSE(arrow.IsInteractable());

    const Vec2 middle = ScreenBounds(Pages().Owner()).Center();
    // The drag moves the list back from its end, so the arrow has to come alive again.
    game.Drag(middle, middle - Vec2(0, 300));
    game.Advance(1);
    EXPECT_THAT(Describe(Card(0)), StartsWith("Heartbreaker"));
    EXPECT_TRUE(arrow.IsInteractable());
}

TEST_F(HomeTest, LevelRewardsEndWithTheLastLevelWhoseBarStaysFull) {
    const int coins = Coins();
    auto& info = *GetModel<IAchievementInfo>();
    // Level 14 with 90 points, its reward already taken: the reward button has nothing to offer
    // yet.
    info.AchievementPointExp().Set({14, 90});
    info.AchievementPointRewardAccept().Set(14);
    Open<Exhibition>();
    Tap<Exhibition>("Middle/InfoPanel/RewardBtn");
    EXPECT_FALSE(IsOpen<RewardUIForm>());

    game.Tap(Card(0).Owner());
    CollectOffer();
    // The card's 20 points make 110, which reaches level 15. As that is the last level, the bar
    // stays at 100 and does not start again at 10.
    EXPECT_EQ(TextOf<Exhibition>("Middle/InfoPanel/AchievementPointBar/Value"), "100/100");
    Tap<Exhibition>("Middle/InfoPanel/RewardBtn");
    CollectOffer();
    // 50 coins from the card and 100 from the level reward.
    EXPECT_EQ(Coins(), coins + 50 + 100);
    EXPECT_EQ(TextOf<Exhibition>("Middle/InfoPanel/NextLevelReward/LevelReward"), "Level 15 reward");
    Tap<Exhibition>("Middle/InfoPanel/RewardBtn");
    EXPECT_FALSE(IsOpen<RewardUIForm>());
}

TEST_F(HomeTest, ASignInDayPaysEveryDayThatIsDue) {
    const int coins = Coins();
    const int undos = GetModel<IPropertyInfo>()->Undo().Get();
    SceneObject& gallery = HomeStage::OpenGallery();
    game.Step();
    const auto days = gallery.GetAllInChildren<SignInItem>();
    const auto& lastDay = *gallery.GetInChildren<SignInDay7>();
    // One mark per day: x is collected, * is lit and due, and a dot is neither. The seventh day
    // has a type of its own and is not part of the string.
    const auto calendar = [&] {
        std::string marks;
        for (const auto* day : days) {
            marks += day->collected->Owner().IsActiveSelf() ? 'x' : (day->signLight->IsActiveSelf() ? '*' : '.');
        }
        return marks;
    };
    EXPECT_EQ(calendar(), "xx**..");

    // Day 1 is already collected, and days 5 and 7 are not due, so none of the three may open an
    // offer.
    for (const SceneObject* notDue : {&days[0]->Owner(), &days[4]->Owner(), &lastDay.Owner()}) game.Tap(*notDue);
    game.Advance(1);
    EXPECT_FALSE(IsOpen<RewardUIForm>());

    // Touching day 3 also collects day 4, which was due as well: 30 + 40 coins in one offer.
    game.Tap(days[2]->Owner());
    CollectOffer();
    EXPECT_EQ(calendar(), "xxxx..");
    EXPECT_EQ(Coins(), coins + 30 + 40);

    // Moving on to day 7 makes days 5, 6 and 7 due together, so one touch on the last pays 50 + 60
    // + 100.
    GetModel<ITaskInfo>()->CurrentSignInDay().Set(EDayOfSeven::Seven);
    game.Tap(lastDay.Owner());
    CollectOffer();
    EXPECT_TRUE(lastDay.collected->IsActiveSelf());

    Relaunch();
    EXPECT_EQ(Coins(), coins + 30 + 40 + 50 + 60 + 100);
    EXPECT_EQ(GetModel<IPropertyInfo>()->Undo().Get(), undos + 3);
}

TEST_F(HomeTest, TheMissionBoardSlidesInAndCoinPacksLandWhereTheyWere) {
    SceneObject& gallery = HomeStage::OpenGallery();
    game.Step();
    game.Tap(*gallery.Find("Next"));
    game.Advance(2);

    const auto& board = *gallery.GetInChildren<MissionBoard>();
    // The board has finished sliding when its right edge meets that of the screen.
    EXPECT_NEAR(ScreenBounds(board.Owner()).max.x, Screen::Width(), 0.1);
    EXPECT_EQ(board.taskDescs[1]->GetText(), "Win rounds");
    EXPECT_EQ(board.taskProgress[1]->value->GetText(), "1/4");

    auto& goods = *gallery.GetInChildren<CoinGoods>();
    // Noted before the entrance has run. The two seconds below outlast its 1.2 s, and the pack
    // must then stand exactly here, fully opaque.
    const Vec2 place = goods.Owner().AnchoredPosition();
    EXPECT_NEAR(goods.EntranceTween().Duration(), 1.2, 0.001);
    game.Advance(2);
    EXPECT_EQ(goods.Owner().AnchoredPosition(), place);
    EXPECT_EQ(goods.price->GetAlpha(), 1);
}

}  // namespace
}  // namespace Main

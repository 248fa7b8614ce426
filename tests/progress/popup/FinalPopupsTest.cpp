/*
 * Checks the final podium, the rating prompt and the review prompt in a running game, from what
 * the player sees to the events, reports and links that result. A typical test launches the game,
 * sets the record of games and wins, opens the podium at a chosen place and advances the clock
 * past the opening show before tapping. The fixture's `events`, `reports` and `links` gather what
 * happened, so they are cleared where a check must see only the latest step. Quitting or
 * relaunching between steps shows what outlives the session.
 */
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "progress/model/IStatisticInfo.h"
#include "progress/popup/FinalUIForm.h"
#include "progress/popup/RatingUIForm.h"
#include "progress/popup/ResultPopupTest.h"
#include "progress/popup/ReviewUIForm.h"
#include "rules/unit/IUnitSystem.h"
#include "table/effects/Fireworks.h"

namespace Main {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

// Seconds to advance after opening the podium before its buttons act; taps made earlier are
// ignored, not queued.
constexpr float PodiumTime = 3;
// Until this has passed, a tap on a star does nothing.
constexpr float StarShowTime = 2.1F;
/// For the board to make room for the feedback button after a star.
constexpr float FeedbackShowTime = 0.4F;
// One button with two meanings: it is reported as "notnow" while no star is chosen and as "cancel"
// once one is.
constexpr const char* LowerButton = "Panel/BtnGroup/NotNowAndCanelBtn";

class FinalPopupsTest : public ResultPopupTest {
protected:
    /// As the battle opens it, with the touches blocked. `place` counts from 1.
    void OpenFinal(int place) {
        // The block goes out before the list is cleared, so what the tests find in `events` comes
        // after it, beginning with the podium's own "unblock".
        SendEvent(UIEvents::UpdateUIInteractable{false});
        events.clear();
        // The player is the first unit, and trades places with whoever holds the wanted one. For
        // place 4 the order 0, 1, 2, 3 becomes 3, 1, 2, 0; for place 1 the swap changes nothing. A
        // place of 0 would index before the array.
        FinalUIForm::Ranking ranking = UnitExt::All;
        std::swap(ranking[0], ranking[place - 1]);
        Open<FinalUIForm>([&](FinalUIForm& form) { form.rankUnit = ranking; });
    }
    template <class T>
    void Close() {
        // The close runs as a task that nobody awaits, so the clock must advance for its fade to
        // finish.
        UI().TryCloseUIForm<T>().Forget();
        game.Advance(FadeTime);
    }

    static IAppInfo& App() { return *GetModel<IAppInfo>(); }
    static void SetRecord(int games, int wins) {
        GetModel<IStatisticInfo>()->TotalGame().Set(games);
        GetModel<IStatisticInfo>()->WinGame().Set(wins);
    }
    /// As every canvas group on the way up lets it be seen.
    static float SeenAlpha(const SceneObject& object) {
        // The alphas multiply, starting with the object's own group: 0.5 inside a parent at 0.5
        // gives 0.25. The result is 1 only if no group on the way dims the object.
        float alpha = 1;
        for (const SceneObject* up = &object; up != nullptr; up = up->Parent()) {
            if (const auto* group = up->Get<CanvasGroup>()) alpha *= group->GetAlpha();
        }
        return alpha;
    }
    /// Only what was saved is left.
    void Relaunch() {
        game.Relaunch();
        game.Step();
    }
};

TEST_F(FinalPopupsTest, ShowsThreeOnThePodiumAndTheLastWithItsTotal) {
    Launch();
    // The player's total is 230, which the line for the last place must quote below.
    SetTotals({230, 20, 30, 10});
    const auto avatar = [](EUnit unit) { return GetSystem<IUnitSystem>()->GetUnitAvatar(unit); };
    const Sprite gold = Sprite::Find("kit/avatar_frame_gold");

    OpenFinal(4);
    EXPECT_EQ(PictureAt<FinalUIForm>("Board/CenterGrid/HeadBG0/Avatar"), avatar(EUnit::_3));
    EXPECT_EQ(PictureAt<FinalUIForm>("Board/CenterGrid/HeadBG1/Avatar"), avatar(EUnit::_1));
    EXPECT_EQ(PictureAt<FinalUIForm>("Board/FinishHint/FinishCondition/HeadBG"), gold);
    EXPECT_THAT(Words<FinalUIForm>("Board/FinishHint/FinishCondition"), HasSubstr("230"));
    EXPECT_EQ(Words<FinalUIForm>("Board/CenterGrid/FinalWords"), "Better luck next time!");
    Close<FinalUIForm>();

    OpenFinal(3);
    EXPECT_EQ(PictureAt<FinalUIForm>("Board/CenterGrid/HeadBG3"), gold);
    // Gold marks the player's own frame, so at place 3 the winner's frame must not have it.
    EXPECT_NE(PictureAt<FinalUIForm>("Board/CenterGrid/HeadBG0"), gold);
    EXPECT_EQ(Words<FinalUIForm>("Board/CenterGrid/FinalWords"), "On the podium!");
    EXPECT_EQ(Words<FinalUIForm>("Board/CenterGrid/FinalRank/Text (RTX)"), "You finished #3");
}

TEST_F(FinalPopupsTest, PlayAgainWaitsForThePodiumAndTheInterstitialAndActsOnce) {
    LaunchWithAds();
    OpenFinal(2);
    Tap<FinalUIForm>("Board/NextGame");
    game.Advance(PodiumTime);
    // Neither the early tap nor the back key may end the podium: nothing beyond the unblocking has
    // happened, and nothing is reported.
    game.Back();
    EXPECT_THAT(events, ElementsAre("unblock"));
    EXPECT_THAT(reports, IsEmpty());

    // This tap is accepted and brings up the interstitial. The next battle must wait until that is
    // dismissed, however long it stays.
    Tap<FinalUIForm>("Board/NextGame");
    game.Advance(1);
    EXPECT_THAT(events, ElementsAre("unblock"));
    DismissAd();
    // The popup has already acted, so neither button may add a second "BattleContinue" or open the
    // rule settings.
    Tap<FinalUIForm>("Board/NextGame");
    Tap<FinalUIForm>("OnTheRibbon/NewGame");
    game.Advance(FadeTime);
    EXPECT_THAT(events, ElementsAre("unblock", "BattleContinue"));
    EXPECT_THAT(reports, ElementsAre(testing::ContainsRegex("^game_result .* second "), "interad_success 1 game_end"));
    EXPECT_FALSE(UI().HasUIForm<FinalUIForm>());
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(FinalPopupsTest, TheButtonsLookAsEverButDoNothingUntilThePodiumIsOver) {
    Launch();
    Open<FinalUIForm>([](FinalUIForm& form) { form.rankUnit = UnitExt::All; });  // With touches allowed.
    constexpr std::array Buttons{"Board/NextGame", "Menu/MenuButton", "OnTheRibbon/NewGame"};
    for (const auto* button : Buttons) {
        // The buttons must not look disabled during the show, although their taps have no effect.
        EXPECT_TRUE(Part<FinalUIForm>(button).Get<Button>().IsInteractable()) << button;
        Tap<FinalUIForm>(button);
    }
    game.Advance(FadeTime);
    EXPECT_FALSE(UI().TryGetUIForm("SettingsUIForm"));
    EXPECT_FALSE(UI().TryGetUIForm("RuleSettingsUIForm"));
    EXPECT_THAT(events, IsEmpty());

    // The same button works now, which shows that the earlier taps did not use up the popup's
    // single action.
    game.Advance(PodiumTime);
    Tap<FinalUIForm>("Board/NextGame");
    game.Advance(FadeTime);
    EXPECT_THAT(events, ElementsAre("unblock", "BattleContinue"));
}

TEST_F(FinalPopupsTest, TheCornerButtonsPauseForTheirPopupsAndReturnToThePodium) {
    Launch();
    OpenFinal(1);
    game.Advance(PodiumTime);
    // Opening either popup must not count as leaving the podium, so the second button is tried on
    // the same form after the first has returned.
    for (const auto& [button, popup] :
         {std::pair{"Menu/MenuButton", "SettingsUIForm"}, {"OnTheRibbon/NewGame", "RuleSettingsUIForm"}}) {
        Tap<FinalUIForm>(button);
        game.Advance(FadeTime);
        EXPECT_TRUE(UI().TryGetUIForm(popup)) << popup;
        EXPECT_EQ(Time::Scale(), 0);
        game.Back();
        game.Advance(FadeTime);
        EXPECT_EQ(Time::Scale(), 1);
        ASSERT_TRUE(UI().HasUIForm<FinalUIForm>());
    }

    Time::SetScale(0);
    Close<FinalUIForm>();
    EXPECT_FALSE(UI().HasUIForm<FinalUIForm>()) << "It closes while the clock is stopped";
}

TEST_F(FinalPopupsTest, TheSecondWinBringsTheGuideOnceAndInPlaceOfTheRating) {
    Launch();
    SetRecord(3, 2);
    OpenFinal(2);
    // The extra seconds leave time for the guide to appear and for a late rating prompt to show
    // itself, which must not happen.
    game.Advance(PodiumTime + 7);
    EXPECT_THAT(events, ElementsAre("unblock"));
    EXPECT_FALSE(UI().HasUIForm<RatingUIForm>());
    EXPECT_EQ(SeenAlpha(*Part<FinalUIForm>("Board/CenterGrid")), 1) << "The podium stays under the guide";
    Tap<FinalUIForm>("OnTheRibbon/MoreGuide/NotNow");
    game.Advance(FadeTime);
    EXPECT_EQ(SeenAlpha(*Part<FinalUIForm>("Board/CenterGrid")), 1);
    Tap<FinalUIForm>("Board/NextGame");
    EXPECT_THAT(events, ElementsAre("unblock", "BattleContinue"));

    // A new session at the third win: the guide stays away, and the rating takes its turn.
    game.Quit();
    Launch();
    SetRecord(4, 3);
    OpenFinal(1);
    game.Advance(PodiumTime);
    EXPECT_FALSE(Part<FinalUIForm>("OnTheRibbon/MoreGuide")->IsActiveSelf());
    EXPECT_TRUE(UI().HasUIForm<RatingUIForm>());
}

TEST_F(FinalPopupsTest, TheRatingIsAskedForAtFourWinsAndNoOthers) {
    struct Battle {
        int games;
        int wins;
        int place;
        bool asks;
    };
    // Prompts fall at 3, 6, 11 and 21 wins, which is 0, 3, 8 and 18 wins after the first one. The
    // rows with 5 and 20 wins sit just below a threshold. The second row ends in third place, and
    // the last repeats 21 wins after a further game, so neither asks.
    constexpr std::array<Battle, 9> Career{{{2, 2, 1, false},
                                            {3, 2, 3, false},
                                            {4, 3, 2, true},
                                            {6, 5, 1, false},
                                            {7, 6, 1, true},
                                            {13, 11, 2, true},
                                            {22, 20, 1, false},
                                            {23, 21, 1, true},
                                            {24, 21, 1, false}}};
    Launch();
    App().HasNewGamed().Set(true);
    for (const Battle& battle : Career) {
        SetRecord(battle.games, battle.wins);
        OpenFinal(battle.place);
        game.Advance(PodiumTime);
        EXPECT_EQ(UI().HasUIForm<RatingUIForm>(), battle.asks) << battle.games;
        EXPECT_THAT(events, ElementsAre("unblock"));
        // This runs for each row, also where no rating was opened, so that the next battle starts
        // without a leftover prompt.
        UI().TryCloseUIForm<RatingUIForm>().Forget();
        Close<FinalUIForm>();
    }
    // The four prompts and the win count of the first, 3, must come back from the saved data.
    Relaunch();
    EXPECT_EQ(App().RatingTimes().Get(), 4);
    EXPECT_EQ(App().FirstRatingWinTimes().Get(), 3);
}

TEST_F(FinalPopupsTest, EachAnswerToTheRatingIsReportedOnce) {
    struct Answer {
        // Stars tapped before the answer; 0 leaves them all empty.
        int stars;
        std::string button;
        std::string report;
        std::string link;
    };
    // The five-star answer has to be last: it marks the game as rated for good, and the other rows
    // expect that mark to be unset.
    const std::vector<Answer> answers{
        {0, LowerButton, "notnow", ""},
        {3, LowerButton, "cancel", ""},
        {4, "Panel/BtnGroup/FeedBackBtn", "feedback", "mailto:"},
        {0, "Panel/Stars/Star_5", "5star", "/store/apps/details"},
    };
    Launch();
    for (const Answer& answer : answers) {
        SCOPED_TRACE(answer.report);
        reports.clear();
        links.clear();
        Open<RatingUIForm>();
        Tap<RatingUIForm>("Panel/Stars/Star_5");  // The stars are still being shown off.
        game.Advance(StarShowTime);
        if (answer.stars > 0) {
            Tap<RatingUIForm>(fmt::format("Panel/Stars/Star_{}", answer.stars));
            game.Advance(FeedbackShowTime);
        }
        // With 3 stars, the first three are filled and the last two are not. With 0 none is
        // filled, which also proves that the early tap on the fifth star was ignored.
        for (int star = 1; star <= RatingUIForm::StarCount; ++star) {
            const Builder full = Part<RatingUIForm>(fmt::format("Panel/Stars/Star_{}/FullStar_1", star));
            EXPECT_EQ(full.Get<Image>().IsEnabled(), star <= answer.stars);
        }

        // Tapped twice in a row, yet the checks below allow one report and at most one link.
        Tap<RatingUIForm>(answer.button);
        Tap<RatingUIForm>(answer.button);
        game.Advance(FadeTime);
        EXPECT_THAT(reports, ElementsAre(StartsWith("popover_rate " + answer.report)));
        EXPECT_THAT(links, testing::Conditional(answer.link.empty(), IsEmpty(), ElementsAre(HasSubstr(answer.link))));
        EXPECT_EQ(App().IsRated().Get(), answer.report == "5star");
        ASSERT_FALSE(UI().HasUIForm<RatingUIForm>());
    }
    // The mark set by the last answer must have been saved, not just held in memory.
    Relaunch();
    EXPECT_TRUE(App().IsRated().Get());
}

TEST_F(FinalPopupsTest, AReviewOpensTheStoreAndEndsTheRatingPrompts) {
    Launch();
    Open<ReviewUIForm>();
    Tap<ReviewUIForm>("Board/GreenBtn");
    game.Advance(FadeTime);
    EXPECT_THAT(links, ElementsAre(HasSubstr("/store/apps/details")));
    Tap<ReviewUIForm>("Close");
    game.Advance(FadeTime);
    EXPECT_FALSE(UI().HasUIForm<ReviewUIForm>());

    game.Quit();
    Launch();
    SetRecord(3, 1);
    OpenFinal(1);
    game.Advance(PodiumTime);
    EXPECT_FALSE(UI().HasUIForm<RatingUIForm>());
}

TEST_F(FinalPopupsTest, AFireworkGoesBackToThePoolWhenItHasBurntOut) {
    Launch();
    OpenFinal(1);
    const auto form = UI().TryGetUIForm<FinalUIForm>();
    form->StartFireworksPlay();
    // A reference to the firework itself lets the test follow it after it leaves the form.
    const Ref firework = form->Owner().GetInChildren<Fireworks>();
    ASSERT_TRUE(firework);
    // Going back to the pool shows as a change of parent: the object lives on, but no longer
    // inside the form. Ten seconds is the limit for that.
    EXPECT_TRUE(game.AdvanceUntil([&] { return !firework->Owner().IsInside(form->Owner()); }, 10));
}

}  // namespace
}  // namespace Main

/*
 * Plays the end of a round from the experience board to the standings and on to the event that
 * continues the battle. The helpers put a chosen state into the models and forms, and the tests
 * then step the game and compare what shows with the events and reports that the fixture has
 * written down. The experience board hands its scores on to the standings, by itself, at a tap or
 * at the back key. Leaving the standings raises the continue event, after an interstitial if ads
 * are on and the battle is not over. The standings that can be called up in mid-battle are tested
 * last.
 */
#include "engine/render/Renderer.h"
#include "engine/scene/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScreenSpace.h"
#include "progress/model/IExpInfo.h"
#include "progress/popup/ExpCollectUIForm.h"
#include "progress/popup/RankListUIForm.h"
#include "progress/popup/ResultPopupTest.h"
#include "progress/popup/RoundOverUIForm.h"
#include "progress/popup/Standings.h"
#include "progress/popup/row/RoundOverItem.h"
#include "rules/round/IBattleInfo.h"
#include "rules/unit/IUnitSystem.h"

namespace Main {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Points of the round, old totals and new totals, each by seat: seat 0 has 30 on top of 10 and
// gets 40. Seats 0 and 1 tie before the round, and seats 0 and 2 after it, so both orders put the
// tie rule to use.
constexpr RoundOverInfo MidBattle{{{30, 0, 35, 2}}, {{10, 10, 5, 30}}, {{40, 10, 40, 32}}};
// Two seats reach the target together: 84 + 116 for seat 1 and 73 + 127 for seat 3 both make 200.
constexpr RoundOverInfo LastRound{{{0, 84, 12, 73}}, {{120, 116, 48, 127}}, {{120, 200, 60, 200}}};

class RoundEndPopupsTest : public ResultPopupTest {
protected:
    void OpenExp(LevelExp from, LevelExp to, RoundOverInfo scores = MidBattle) {
        // The index counts from 0, so level 8 is set as 7.
        GetModel<IExpInfo>()->TargetIndex().Set(to.level - 1);
        // The top buttons are switched off here so that a test can tell whether the popup has
        // brought them back.
        UI().TryGetUIForm<BattleTopUIForm>()->TopBtnInteractable(false);
        Open<ExpCollectUIForm>([&](ExpCollectUIForm& form) {
            form.roundOverInfo = scores;
            form.expChange = {from, to};
            form.expItem = {EExpItemType::Great, 40, Sprite::Find("result/grade_Great"), Sprite::Find("result/exp_40")};
        });
    }
    void OpenRoundOver(RoundOverInfo scores, bool isBattleOver) {
        // The popup names the round before the current one, so 4 here reads "Round 3" in its
        // title.
        GetModel<IBattleInfo>()->CurrentRound().Set(4);
        Open<RoundOverUIForm>([&](RoundOverUIForm& form) { form.SetRoundOverInfo(scores, isBattleOver, 40); });
    }

    // The click area comes alive only when the show has ended, which makes it the signal that the
    // tests wait for.
    static bool IsExpShowOver() { return Part<ExpCollectUIForm>("Board/Click").Get<Button>().IsInteractable(); }
    static bool AreTopButtonsLive() { return Builder(TopElement("CurrentScore")).Get<Button>().IsInteractable(); }

    /// The standings as the player reads them, from the top down: seat, points of the round, and total.
    template <class T>
    static std::vector<std::string> Rows() {
        const auto& standings = Part<T>("Board/CenterGrid").template Get<Standings>();
        auto seats = UnitExt::All;
        // Sorting by the height at which the rows stand right now gives the order on the screen,
        // not the one in the data. A larger y is higher up, hence the descending order.
        std::ranges::sort(seats, std::greater(),
                          [&](EUnit unit) { return standings.ItemOf(unit).Owner().Position().y; });
        std::vector<std::string> rows;
        for (const EUnit unit : seats) {
            const RoundOverItem& row = standings.ItemOf(unit);
            // Checked on each reading, so that a row with the wrong seat's picture fails even when
            // its numbers are right.
            EXPECT_EQ(row.avatar->GetSprite(), GetSystem<IUnitSystem>()->GetUnitAvatar(unit));
            rows.push_back(fmt::format("{}{}: {} {}", UnitExt::Index(unit),
                                       row.isPlayer->Owner().IsActiveSelf() ? "*" : "", row.roundPenaltyText->GetText(),
                                       row.totalPenaltyText->GetText()));
        }
        return rows;
    }
};

TEST_F(RoundEndPopupsTest, ExperienceFillsTheBarLevelByLevelAndAnnouncesALevelUp) {
    struct Case {
        LevelExp from;
        LevelExp to;
        std::vector<std::string> labels;
        std::string bar;
        std::string newTitle;
    };
    // The first case stays within its level, the second ends exactly on a new one, and the third
    // passes through level 9 and earns a title. An empty title means that none may show.
    const std::vector<Case> cases{
        {{1, 20}, {1, 60}, {"Lv.1"}, "60/200", ""},
        {{7, 750}, {8, 0}, {"Lv.7", "Lv.8"}, "0/800", ""},
        {{8, 790}, {10, 5}, {"Lv.8", "Lv.9", "Lv.10"}, "5/864", "Enthusiast"},
    };
    const std::string bar = "Board/ExpCollect/ExpProgress/IconBar/";
    const std::string group = "Board/LevelUpBoard/Board/Group/";
    Launch();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to.level);
        reports.clear();
        OpenExp(c.from, c.to);
        std::vector<std::string> labels;
        // The condition is asked again as the game steps, so it doubles as a recorder: a label is
        // kept when it differs from the last one, and 8, 9, 10 leaves three entries.
        ASSERT_TRUE(game.AdvanceUntil([&] {
            const auto label = Words<ExpCollectUIForm>(bar + "CurrentLevel");
            if (labels.empty() || labels.back() != label) labels.push_back(label);
            return IsExpShowOver();
        }));

        const bool isLevelUp = c.from.level != c.to.level;
        EXPECT_EQ(labels, c.labels);
        EXPECT_EQ(Words<ExpCollectUIForm>(bar + "ProgressBar/Value"), c.bar);
        EXPECT_EQ(Part<ExpCollectUIForm>("Board/LevelUpBoard").Get<CanvasGroup>().GetAlpha(), isLevelUp ? 1 : 0);
        EXPECT_EQ(Part<ExpCollectUIForm>(group + "NewTitle")->IsActiveSelf(), !c.newTitle.empty());
        EXPECT_EQ(Words<ExpCollectUIForm>(group + "TitleName"), c.newTitle);
        EXPECT_TRUE(AreTopButtonsLive());

        // Nothing may have opened 1.6 seconds after the show, and the standings must be there at 2
        // seconds. This brackets the pause without fixing its exact length.
        game.Advance(1.6F);
        EXPECT_FALSE(UI().HasUIForm<RoundOverUIForm>());
        game.Advance(0.4F);
        ASSERT_TRUE(UI().HasUIForm<RoundOverUIForm>()) << "It goes on by itself";
        // The report names the level reached at the end: going from 8 to 10 has to give "level_up
        // 10" once.
        EXPECT_EQ(std::ranges::count(reports, fmt::format("level_up {}", c.to.level)), isLevelUp ? 1 : 0);

        // Continue does not answer until the rows have settled, so a tap without this wait would
        // be lost. Both popups have to be gone before the next case opens them again.
        game.Advance(2);
        Tap<RoundOverUIForm>("Board/Continue");
        game.Advance(FadeTime);
        ASSERT_FALSE(UI().HasUIForm<ExpCollectUIForm>());
    }
}

TEST_F(RoundEndPopupsTest, NothingUnderTheLevelUpPanelShowsThroughItsPaperWhileItComesInOrGoes) {
    Launch();
    OpenExp({7, 750}, {8, 0});
    const CanvasGroup& levelUp = Part<ExpCollectUIForm>("Board/LevelUpBoard").Get<CanvasGroup>();
    const SceneObject& panel = *Part<ExpCollectUIForm>("Board/LevelUpBoard/Board");
    SceneObject& grade = *Part<ExpCollectUIForm>("Board/ExpEffect");
    // How many pixels inside the panel's frame change when the grade under it goes.
    const auto showingThrough = [&] {
        // No game time passes between the two captures, so whatever differs is due to the grade
        // alone. Its active state is put back afterwards for the next measurement.
        const Picture over = game.Capture();
        const bool shown = grade.IsActiveSelf();
        grade.SetActive(false);
        const Picture bare = game.Capture();
        grade.SetActive(shown);
        const float pixelsPerUnit = static_cast<float>(over.height) / Screen::Height;
        const Rect bounds = ScreenBounds(panel);
        // The frame is 56 in the panel's own units and is scaled to the width shown at the moment:
        // a panel at half its size leaves out 28 on each side.
        const float frame = 56 * bounds.Width() / panel.Size().x;
        const glm::ivec2 low((bounds.min + frame) * pixelsPerUnit);
        const glm::ivec2 high((bounds.max - frame) * pixelsPerUnit);
        int changed = 0;
        // Bounds count upward from the bottom, picture rows downward from the top. In a picture
        // 100 high, bounds from 20 to 60 become rows 40 up to but not including 80.
        for (int y = over.height - high.y; y < over.height - low.y; ++y) {
            for (int x = low.x; x < high.x; ++x) changed += over.At(x, y) != bare.At(x, y) ? 1 : 0;
        }
        return changed;
    };
    // The thresholds rise with the fade, so each wait picks up where the last one stopped; on the
    // way out they fall for the same reason.
    for (const float seen : {0.2F, 0.5F, 0.8F, 1.F}) {
        ASSERT_TRUE(game.AdvanceUntil([&] { return levelUp.GetAlpha() >= seen; }));
        EXPECT_EQ(showingThrough(), 0) << "at alpha " << levelUp.GetAlpha();
    }
    // The whole board fades as it hands over, the panel with it.
    const CanvasGroup& board = Part<ExpCollectUIForm>("Board").Get<CanvasGroup>();
    game.Back();
    for (const float seen : {0.8F, 0.5F, 0.2F}) {
        ASSERT_TRUE(game.AdvanceUntil([&] { return board.GetAlpha() <= seen; }));
        EXPECT_EQ(showingThrough(), 0) << "at alpha " << board.GetAlpha();
    }
}

TEST_F(RoundEndPopupsTest, ATapHurriesTheExperienceOnlyOnceItsShowIsOver) {
    Launch();
    OpenExp({1, 0}, {1, 40});
    // This tap comes while the show is running and must not cut it short.
    game.Tap(Screen::Size() / 2.F);
    ASSERT_TRUE(game.AdvanceUntil(IsExpShowOver));
    EXPECT_FALSE(UI().HasUIForm<RoundOverUIForm>());
    game.Tap(Screen::Size() / 2.F);
    // The board waits longer than 1.6 seconds when left alone, so after only 0.6 it must be the
    // tap that opened the standings.
    game.Advance(FadeTime);
    EXPECT_TRUE(UI().HasUIForm<RoundOverUIForm>());
}

TEST_F(RoundEndPopupsTest, SkippingTheExperienceAtAnyMomentHandsOverOnceAndLosesNothing) {
    Launch();
    // While the board fades in, the grade shows, the stars fly, and the level-up is up.
    for (const float moment : {0.F, 1.F, 3.F, 5.4F}) {
        SCOPED_TRACE(moment);
        reports.clear();
        events.clear();
        // The 40 points cross a level: 10 fill the bar up to 200 and 30 are left for level 2.
        OpenExp({1, 190}, {2, 30});
        game.Advance(moment);
        game.Back();
        // The second press arrives before the hand-over is finished and must not start another.
        game.Back();
        EXPECT_TRUE(AreTopButtonsLive());

        game.Advance(FadeTime);
        ASSERT_TRUE(UI().HasUIForm<RoundOverUIForm>());
        // This is long enough for anything left of the cut show to make itself known: the board
        // has to stay invisible and the level-up must not be reported again.
        game.Advance(8);
        EXPECT_EQ(Part<ExpCollectUIForm>("Board").Get<CanvasGroup>().GetAlpha(), 0);
        EXPECT_THAT(reports, ElementsAre("level_up 2"));

        Tap<RoundOverUIForm>("Board/Continue");
        game.Advance(3);
        EXPECT_THAT(events, ElementsAre("RoundContinue false 40"));
        EXPECT_FALSE(UI().HasUIForm<RoundOverUIForm>());
        EXPECT_FALSE(UI().HasUIForm<ExpCollectUIForm>());
    }
}

TEST_F(RoundEndPopupsTest, RowsStartByTheOldTotalsAndEndByTheNewWithTheLowerSeatAboveInATie) {
    Launch();
    OpenRoundOver(MidBattle, false);
    EXPECT_EQ(Words<RoundOverUIForm>("Board/Ribbon/Title"), "Round 3");
    EXPECT_EQ(Words<RoundOverUIForm>("Board/FinishHint/FinishCondition"), "The game ends when someone reaches 200");
    // The lowest total stands on top. Seats 0 and 1 both have 10 here, so seat 0 comes first.
    EXPECT_THAT(Rows<RoundOverUIForm>(), ElementsAre("2: 35 5", "0*: 30 10", "1: 0 10", "3: 2 30"));

    Tap<RoundOverUIForm>("Board/Continue");
    game.Advance(1);
    EXPECT_THAT(events, IsEmpty()) << "The button waits for the rows";
    EXPECT_THAT(Rows<RoundOverUIForm>(), ElementsAre("1: 0 10", "3: 2 32", "0*: 30 40", "2: 35 40"));
}

TEST_F(RoundEndPopupsTest, ContinueWaitsForTheInterstitialAndActsOnce) {
    LaunchWithAds();
    OpenRoundOver(MidBattle, false);
    game.Advance(1);
    Tap<RoundOverUIForm>("Board/Continue");
    // With the interstitial on its way, neither this press nor the passing second may let the
    // event through.
    game.Back();
    game.Advance(1);
    EXPECT_THAT(events, IsEmpty());

    DismissAd();
    // One more press while the popup goes away must not raise the event a second time.
    game.Back();
    game.Advance(FadeTime);
    EXPECT_THAT(events, ElementsAre("RoundContinue false 40"));
    EXPECT_THAT(reports, ElementsAre("interad_success 1 round_end"));
    EXPECT_FALSE(UI().HasUIForm<RoundOverUIForm>());
}

TEST_F(RoundEndPopupsTest, ReachingTheTargetEndsTheBattleWithNoInterstitial) {
    LaunchWithAds();
    // No flag says that the battle is over: it has to be found from the totals that have reached
    // 200.
    OpenExp({1, 0}, {1, 40}, LastRound);
    game.Back();
    Await<RoundOverUIForm>();
    const std::string hint = "Board/FinishHint/FinishCondition";
    EXPECT_EQ(Words<RoundOverUIForm>("Board/Ribbon/Title"), "Final result");
    EXPECT_EQ(Words<RoundOverUIForm>(hint), "Game over: a player has reached 200");
    // Seats 1 and 3 have both reached the target, and the lower seat is the one pictured.
    EXPECT_EQ(PictureAt<RoundOverUIForm>(hint + "/HeadBG/Avatar"), GetSystem<IUnitSystem>()->GetUnitAvatar(EUnit::_1));

    game.Back();
    game.Back();
    // No time passes between the keys and this check, so the event has to come at once, and the
    // second press must add nothing.
    EXPECT_THAT(events, ElementsAre("block", "RoundContinue true 40"));
}

TEST_F(RoundEndPopupsTest, TheStandingsHoldTheBattleUntilContinueOrTheBackKey) {
    Launch();
    SetTotals({55, 40, 0, 40});
    for (const bool byBackKey : {false, true}) {
        game.Tap(TopElement("CurrentScore"));
        game.Back();  // Too early: it is still fading in.
        Await<RankListUIForm>();
        EXPECT_EQ(Time::Scale(), 0);
        EXPECT_EQ(Words<RankListUIForm>("Board/Ribbon/Title"), "Round 1");
        EXPECT_THAT(Rows<RankListUIForm>(), ElementsAre("2: 0 0", "1: 0 40", "3: 0 40", "0*: 0 55"));

        byBackKey ? game.Back() : Tap<RankListUIForm>("Board/Continue");
        // The clock runs again as soon as the popup is told to close, before it has faded out.
        EXPECT_EQ(Time::Scale(), 1);
        game.Advance(FadeTime);
        EXPECT_FALSE(UI().HasUIForm<RankListUIForm>());
    }
}

}  // namespace
}  // namespace Main

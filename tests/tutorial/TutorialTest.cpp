/*
 * Walks through the tutorial as a player does, by tapping buttons and waiting for forms, and then
 * tests its parts by themselves. The fixture starts at the table; its helpers open or await a
 * form, tap one of its buttons, and follow the guide step by step up to the result board and the
 * exit board. The later tests open single forms or drive the timeline directly, to check timing,
 * layout and what stops what.
 */
#include <nlohmann/json.hpp>

#include "SimpleFramework/ui/UIManager.h"
#include "app/boot/AppRoot.h"
#include "app/service/ILocalizationSystem.h"
#include "devtools/HomeStage.h"
#include "engine/animation/TimelinePlayer.h"
#include "engine/core/Paths.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progress/popup/MenuUIForm.h"
#include "progress/popup/row/RoundOverItem.h"
#include "progress/screen/HomeUIForm.h"
#include "rules/pile/IPileSystem.h"
#include "support/GameTest.h"
#include "table/middle/BattleMiddleUIForm.h"
#include "tutorial/GuidanceBottomUIForm.h"
#include "tutorial/GuidanceMiddleUIForm.h"
#include "tutorial/GuidanceTimeline.h"
#include "tutorial/GuidanceTopUIForm.h"
#include "tutorial/GuideEnterUIForm.h"
#include "tutorial/GuideExitUIForm.h"
#include "tutorial/GuidePenaltyUIForm.h"

namespace Main {
namespace {

using Top = GuidanceTopUIForm;
using enum GuidanceTopUIForm::EElement;

class TutorialTest : public GameTest {
protected:
    TutorialTest() { game.LaunchToTable(); }

    template <class T>
    static bool IsOpen() {
        return UIManager::Instance().HasUIForm<T>();
    }
    template <class T>
    T& Await() {
        EXPECT_TRUE(game.AdvanceUntil(IsOpen<T>)) << TypeName<T>();
        return *UIManager::Instance().TryGetUIForm<T>();
    }
    // Opening may take some frames, so the form is awaited before it is handed out.
    template <class T>
    T& Open() {
        UIManager::Instance().OpenUIForm<T>();
        return Await<T>();
    }
    template <class T>
    void Tap(const T& form, typename T::EElement button) {
        game.Tap(form.template GetElement<Button>(button)->Owner());
    }
    static bool AnyGuidanceForm() {
        return IsOpen<Top>() || IsOpen<GuidanceMiddleUIForm>() || IsOpen<GuidanceBottomUIForm>();
    }

    /// Waits for the step to pause, with all its words typed.
    void ExpectStep(int step) {
        SCOPED_TRACE(step);
        const Top& top = Await<Top>();
        const auto driver = GuidanceTimeline::Current();
        const auto words = top.GetElement<RichText>(RTX_GuideWord);
        // The text is part of the condition because, right after a tap, the step before may still
        // stand paused and fully typed. Without it the wait could end at once on the old step.
        ASSERT_TRUE(game.AdvanceUntil([&] {
            return !driver->IsPlaying() && words->visibleCharacters == words->CharacterCount() &&
                   words->GetText() ==
                       GetSystem<ILocalizationSystem>()->GetLocalization(fmt::format("GuideWord{}", step));
        }));
        EXPECT_EQ(top.GetElement<RichText>(RTX_Progress)->GetText(), fmt::format("{}/10", step));
        EXPECT_EQ(driver->IsLastProgress(), step == 10);
    }

    /// The board's example is a first round, in which nobody has scored.
    static void ExpectNoPointsYet(const GuidePenaltyUIForm& board) {
        for (int row = 0; row < UnitExt::Count; ++row) {
            const auto& item = *board.GetElement<RoundOverItem>(GuidePenaltyUIForm::PenaltyItem(row));
            EXPECT_EQ(item.roundPenaltyText->GetText(), "0") << "row " << row;
            EXPECT_EQ(item.totalPenaltyText->GetText(), "0") << "row " << row;
        }
    }

    // Taps through each step but the last, on which it only waits for the result board. Leaves the
    // exit board open for the caller, who chooses whether to rewatch or leave.
    void WatchToTheEnd() {
        for (int step = 1; step < GuidanceTimeline::TotalProgress; ++step) {
            // A failed ASSERT returns only from the helper it stands in, so it has to be passed on
            // here to stop the walk as well.
            ASSERT_NO_FATAL_FAILURE(ExpectStep(step));
            // Both ways of moving on get their turn: even steps by a tap on the middle of the
            // screen, odd ones by the button.
            if (step % 2 == 0) {
                game.Tap(Screen::Size() / 2.F);
            } else {
                Tap(Await<Top>(), BTN_Next);
            }
        }
        ASSERT_NO_FATAL_FAILURE(ExpectStep(GuidanceTimeline::TotalProgress));
        const auto& result = Await<GuidePenaltyUIForm>();
        // The board ignores its button until its rows have been reranked, so a tap made at once
        // would be lost.
        game.Advance(1);
        ExpectNoPointsYet(result);
        Tap(result, GuidePenaltyUIForm::EElement::BTN_Continue);
        Await<GuideExitUIForm>();
        EXPECT_FALSE(AnyGuidanceForm());
    }
};

TEST_F(TutorialTest, RunsFromTheOfferToTheExitBoardAndReplays) {
    game.Advance(8);
    const CardList hand = GetSystem<IPileSystem>()->GetPlayerCards(UnitExt::Human);
    Tap(Open<GuideEnterUIForm>(), GuideEnterUIForm::EElement::BTN_Watch);
    ASSERT_NO_FATAL_FAILURE(WatchToTheEnd());
    EXPECT_FALSE(IsOpen<GuideEnterUIForm>());

    Tap(Await<GuideExitUIForm>(), GuideExitUIForm::EElement::BTN_Rewatch);
    ASSERT_NO_FATAL_FAILURE(WatchToTheEnd());

    Tap(Await<GuideExitUIForm>(), GuideExitUIForm::EElement::BTN_PlayNow);
    game.Advance(2);
    EXPECT_FALSE(IsOpen<GuideExitUIForm>() || AnyGuidanceForm());
    // The driver still exists after the exit board is left, but it must have stopped.
    EXPECT_FALSE(GuidanceTimeline::Current()->IsPlaying());
    // No tap has reached the battle underneath.
    EXPECT_TRUE(IsOpen<BattleMiddleUIForm>());
    // Cards may have been added since the start, but none of the first ones may be missing, as a
    // card played by a stray tap would be.
    EXPECT_THAT(GetSystem<IPileSystem>()->GetPlayerCards(UnitExt::Human), testing::IsSupersetOf(hand));
}

TEST_F(TutorialTest, StartsFromTheHomeScreensOfferOrItsMenuAndLeadsBackHome) {
    game.Quit();
    HomeStage::Launch(game);
    const auto& home = Open<HomeUIForm>();
    // Only waits for the offer and never opens it, so that the home screen in the first round and
    // the menu in the second must bring it up themselves.
    const auto watchAndLeave = [this] {
        Tap(Await<GuideEnterUIForm>(), GuideEnterUIForm::EElement::BTN_Watch);
        ASSERT_NO_FATAL_FAILURE(WatchToTheEnd());
        Tap(Await<GuideExitUIForm>(), GuideExitUIForm::EElement::BTN_PlayNow);
        game.Advance(2);
        ASSERT_FALSE(IsOpen<GuideExitUIForm>() || AnyGuidanceForm() || IsOpen<MenuUIForm>());
        ASSERT_TRUE(IsOpen<HomeUIForm>());
    };
    ASSERT_NO_FATAL_FAILURE(watchAndLeave());

    Tap(home, HomeUIForm::EElement::BTN_Menu);
    const auto& menu = Await<MenuUIForm>();
    game.Advance(1);
    Tap(menu, MenuUIForm::EElement::BTN_Tutorial);
    watchAndLeave();
}

TEST_F(TutorialTest, BoardsThatStartNothingOnlyClose) {
    const auto& offer = Open<GuideEnterUIForm>();
    // The back key must not close the offer; only its buttons do.
    game.Back();
    ASSERT_TRUE(IsOpen<GuideEnterUIForm>());
    Tap(offer, GuideEnterUIForm::EElement::BTN_Know);
    // Opened directly, with no guide played before it, the exit board has nothing to replay, so
    // its button may only close it.
    Tap(Open<GuideExitUIForm>(), GuideExitUIForm::EElement::BTN_Rewatch);
    game.Advance(1);
    EXPECT_FALSE(IsOpen<GuideEnterUIForm>() || IsOpen<GuideExitUIForm>() || AnyGuidanceForm());
    EXPECT_FALSE(GuidanceTimeline::Current());
}

TEST_F(TutorialTest, TheDriverMovesOnlyWhilePlayingAndLeavesAtTheEnd) {
    AppRoot& root = AppRoot::Instance();
    // The limit kept in the root has to match the length of the timeline in the configuration
    // file.
    EXPECT_NEAR(root.maxGuideTime, ReadJsonFile(AssetRoot() / "config/GuidanceTimeline.json").get<Timeline>().duration,
                0.01);
    // An empty timeline and a limit of one second let the test reach the end quickly, with no
    // guide steps playing along.
    root.director = root.Owner().Add<TimelinePlayer>(Timeline{});
    root.maxGuideTime = 1;
    root.CreateGuidance();
    const auto first = GuidanceTimeline::Current();
    first->PlayGuideWord(3, 1);
    game.Advance(2);
    EXPECT_EQ(first->CurrentProgress(), 0) << "the top form is closed";
    // Two seconds have passed, but a driver that is not playing must not move the director.
    EXPECT_EQ(root.director->GetTime(), 0);

    first->SetPlaying(true);
    game.Advance(0.5F);
    EXPECT_NEAR(root.director->GetTime(), 0.5, 0.02);
    // Creating the guidance again while it plays must destroy the old driver, which empties the
    // reference to it, and wind the director back to zero.
    root.CreateGuidance();
    EXPECT_FALSE(first);
    EXPECT_EQ(root.director->GetTime(), 0);

    GuidanceTimeline::Current()->SetPlaying(true);
    // Two seconds at scale 0 are twice the limit, yet the driver must stay because no game time
    // passes. At scale 1, another 1.1 seconds carry it past the limit of 1 and it removes itself.
    Time::SetScale(0);
    game.Advance(2);
    EXPECT_TRUE(GuidanceTimeline::Current());
    Time::SetScale(1);
    game.Advance(1.1F);
    EXPECT_FALSE(GuidanceTimeline::Current());
}

TEST_F(TutorialTest, SupportTextWrapsAndAnyNewAnimationStopsTheOthers) {
    Top& top = Open<Top>();
    const auto& bottom = Open<GuidanceBottomUIForm>();
    const auto support = top.GetElement<SceneObject>(RT_Support);
    top.ShowSupportText({0, 0}, "Short", 0.1F);
    // A copy, since the next call resizes the same bubble.
    const Vec2 oneLine = support->Size();
    EXPECT_LT(oneLine.x, 300);
    top.ShowSupportText({0, 0}, "A text that is a good deal too long for a single line of the bubble", 0.1F);
    // A long text widens the bubble only up to 800 and then makes it taller.
    EXPECT_EQ(support->Size().x, 800);
    EXPECT_GT(support->Size().y, oneLine.y);

    top.PlayGuideWords("Words that are being typed", 10);
    top.SetNextActive(true);
    top.PlayHand({0, 0}, false);
    // Stops partway, so that typing, button and hand are all still in motion when the pose is
    // taken.
    game.Advance(1.8F);
    const auto pose = [&] {
        return std::tuple(top.GetElement<RichText>(RTX_GuideWord)->visibleCharacters,
                          top.GetElement<SceneObject>(RT_Next)->LocalScale().x,
                          top.GetElement<SceneObject>(RT_Hand)->LocalEulerAngles().z);
    };
    const auto [typed, nextScale, handAngle] = pose();
    EXPECT_GT(typed, 0);
    EXPECT_GT(nextScale, 1);
    EXPECT_GT(std::abs(DeltaAngle(handAngle, -30)), 1);

    // The mask belongs to another form, yet starting its animation must halt the three on the top
    // form.
    bottom.SetMaskActive(true, 0.2F);
    game.Advance(1.3F);
    // Compared exactly: 1.3 seconds later not one of the three values may have moved.
    EXPECT_EQ(pose(), std::tuple(typed, nextScale, handAngle));
    EXPECT_FLOAT_EQ(bottom.GetElement<Image>(GuidanceBottomUIForm::EElement::IMG_Mask)->GetAlpha(), 0.7F);
}

TEST_F(TutorialTest, TheCardBoardsSlideUpToTheirPlacesAndBackDown) {
    using Middle = GuidanceMiddleUIForm;
    using enum Middle::EElement;
    const Middle& middle = Open<Middle>();
    EXPECT_EQ(middle.GetElement<RichText>(RTX_PlusOne)->GetText(), "+1 point each");
    EXPECT_EQ(middle.GetElement<RichText>(RTX_PlusThirteen)->GetText(), "+13 points");

    struct Case {
        Middle::EElement board;
        void (Middle::*show)(bool) const;
        float shownY;
    };
    // The first entry names its type, from which the type of the whole list is deduced.
    for (const Case& test :
         {Case{RT_Order, &Middle::ShowCardOrder, 525}, {RT_Penalty, &Middle::ShowPenaltyCards, 750}}) {
        SCOPED_TRACE(fmt::format("{}", test.board));
        const auto height = [&] { return middle.GetElement<SceneObject>(test.board)->AnchoredPosition().y; };
        (middle.*test.show)(true);
        // Looks once halfway and once just after the end: 0.35 + 0.4 = 0.75 seconds, a little more
        // than the slide takes.
        game.Advance(0.35F);
        EXPECT_NE(height(), test.shownY) << "it takes 0.7 s";
        game.Advance(0.4F);
        EXPECT_FLOAT_EQ(height(), test.shownY);
        (middle.*test.show)(false);
        game.Advance(0.75F);
        EXPECT_FLOAT_EQ(height(), 0);
    }
}

TEST_F(TutorialTest, TheResultBoardReranksItsRowsBeforeItCanBeClosed) {
    using Board = GuidePenaltyUIForm;
    const Board& board = Open<Board>();
    EXPECT_EQ(board.GetElement<RichText>(Board::EElement::RTX_Title)->GetText(), "Round 1");
    ExpectNoPointsYet(board);
    // Texts and heights are noted in the original row order before anything moves, so heights[0]
    // is the top place throughout.
    std::vector<Ref<RichText>> ranks;
    std::vector<float> heights;
    for (int row = 0; row < UnitExt::Count; ++row) {
        ranks.push_back(board.GetElement<RichText>(Board::RankItem(row)));
        heights.push_back(ranks.back()->Owner().Parent()->AnchoredPosition().y);
    }
    // This tap comes too early and must have no effect: the board is still open a second later.
    Tap(board, Board::EElement::BTN_Continue);
    game.Advance(1);
    ASSERT_TRUE(IsOpen<Board>());
    // The place each row ends in: row 0 becomes second and must lie at heights[1], while row 3
    // climbs to first, at heights[0].
    for (int row = 0; const int place : {2, 4, 3, 1}) {
        EXPECT_EQ(ranks[row]->GetText(), std::to_string(place));
        EXPECT_EQ(ranks[row++]->Owner().Parent()->AnchoredPosition().y, heights[place - 1]);
    }
    Tap(board, Board::EElement::BTN_Continue);
    EXPECT_FALSE(IsOpen<Board>());
    // Rows count from zero, so the number of units is the first index out of range.
    EXPECT_THROW(Board::PenaltyItem(UnitExt::Count), std::out_of_range);
}

}  // namespace
}  // namespace Main

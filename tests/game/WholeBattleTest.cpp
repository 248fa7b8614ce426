// The robot plays by pointer alone; its watch fails these tests on a lost, doubled or unseen card, and on a stall.
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "progress/model/ISettingsInfo.h"
#include "progress/model/IStatisticInfo.h"
#include "rules/round/IBattleInfo.h"
#include "support/BattleTest.h"
#include "table/card/ICardSystem.h"
#include "table/card/ViewCard.h"

namespace Main {
namespace {

class WholeBattleTest : public BattleTest {
protected:
    // The order is that of the system's walk over the cards, so compare more than one card without
    // regard to order.
    static CardList Outlined() {
        CardList cards;
        GetSystem<ICardSystem>()->ForeachAllCards([&](const ViewCard& view) {
            if (view.outLine->IsActiveAndEnabled() && view.outLine->IsVisible()) cards.push_back(view.GetCard());
        });
        return cards;
    }
};

// BattleTest already brings in testing::Test, so only the parameter interface is added;
// TestWithParam would add a second Test base.
class RulesTest : public WholeBattleTest, public testing::WithParamInterface<const char*> {};

TEST_P(RulesTest, ARoundIsPlayedToItsEnd) {
    LaunchAsVeteran(GetParam());
    robot.PlayRounds(1);
    EXPECT_EQ(GetModel<IStatisticInfo>()->TotalRound().Get(), 1);
    EXPECT_THAT(GetModel<IRoundInfo>()->PreScore()->ToArray(), testing::Contains(0));
}

// Between them the two mixed sets have a t at each place but the fifth, which is t only in
// "tttttt".
INSTANTIATE_TEST_SUITE_P(, RulesTest, testing::Values("ffffff", "fttfft", "tfftff", "tttttt"),
                         [](const auto& info) { return info.param; });

TEST_F(WholeBattleTest, ARoundIsPlayedWithTheLeftHand) {
    LaunchAsVeteran("tttttt");
    GetModel<ISettingsInfo>()->IsLeftHand().Set(true);
    robot.PlayRounds(1);
    EXPECT_EQ(GetModel<IStatisticInfo>()->TotalRound().Get(), 1);
}

TEST_F(WholeBattleTest, AFirstLaunchLeadsThroughTheRulesPagesAndABattleToTheNext) {
    game.Launch();
    game.Advance(10);
    EXPECT_FALSE(IsRunning());

    robot.PlayUntil(RobotPlayer::CanChooseCards);
    // Starting from 199 instead of 0 leaves the robot far fewer points to play before the battle
    // ends.
    GetModel<IRoundInfo>()->PreScore()->SetValue({199, 199, 199, 199});
    robot.PlayBattles(1);
    AwaitChoice();
    EXPECT_EQ(GetModel<IStatisticInfo>()->TotalGame().Get(), 1);
    // Round 1 and the cleared scores belong to the next battle, which is why the test first waits
    // for a choice in it.
    EXPECT_EQ(GetModel<IBattleInfo>()->CurrentRound().Get(), 1);
    EXPECT_THAT(GetModel<IRoundInfo>()->PreScore()->ToArray(), testing::Each(0));
}

TEST_F(WholeBattleTest, TheBattleGoesOnAfterEveryPopupOfTheTable) {
    Start({.hand = {Red(_1), Green(_2), Blue(_3)}});
    for (const char* button : {"Menu/MenuButton", "NewGame", "CurrentScore"}) {
        game.Tap(TopElement(button));
        game.Advance(1);
        // Has to stop the test: without a popup the scale would already be 1, and the robot's wait
        // below would prove nothing.
        ASSERT_EQ(Time::Scale(), 0) << button;
        robot.PlayUntil([] { return Time::Scale() == 1; });
        game.Advance(1);
    }
    game.Back();
    game.Advance(1);
    // The turn passing on from the human shows that the battle still runs after Back.
    robot.PlayUntil([] { return Round().CurrentUnit() != UnitExt::Human; });
    EXPECT_FALSE(game.HasQuit());
}

TEST_F(WholeBattleTest, CardsThatARuleEditAddsGetViewsAtTheReshuffle) {
    // Two cards are owed but the pile holds one, so the draw runs out halfway and forces the
    // reshuffle.
    Start({.hand = {Green(_2)}, .top = Red(_Plus2), .drawPileSize = 1, .pendingDraw = 2});
    ApplyRuleLetters("tttttt");
    game.Tap(RobotPlayer::DrawPilePoint());
    AwaitNextSeat();
    EXPECT_EQ(GetModel<IPileInfo>()->PlacedCards().size(), 140U);
}

TEST_F(WholeBattleTest, TheNextDealFollowsARuleEditEitherWay) {
    // The edit comes during a round, and the deck is counted in the next one: 108 to 140 cards,
    // then 140 to 108.
    for (const auto& [before, after, deckSize] :
         {std::tuple("ttffff", "tttttt", 140U), std::tuple("tttttt", "ttffff", 108U)}) {
        Start({.hand = {Red(_1)}, .rules = before});
        ApplyRuleLetters(after);
        TapCard(Red(_1));
        robot.PlayRounds(1);
        ASSERT_TRUE(game.AdvanceUntil([] { return RoundStateExt::IsTurnState(State()); }));
        EXPECT_EQ(Round().AllRoundCards().size(), deckSize);
        robot.PlayUntil(RobotPlayer::CanChooseCards);
        // The next pass starts a game of its own, so this one has to end first.
        game.Quit();
    }
}

TEST_F(WholeBattleTest, AHintDoesNotOutliveTheTurnThatEndsARound) {
    Start({.hand = {Red(_1)}});
    game.Tap(TopElement("Hint"));
    ASSERT_THAT(Outlined(), testing::ElementsAre(Red(_1)));
    TapCard(Red(_1));
    robot.PlayRounds(1);
    AwaitChoice();
    game.Tap(TopElement("Hint"));
    const CardList legal = GetSystem<IRoundSystem>()->Going_Dispatcher().GetValidCards(UnitExt::Human);
    // The new hand may have no legal card, so the outlines are checked in two ways: they lie on
    // cards in the hand, and there are none exactly when nothing can be played.
    EXPECT_THAT(Outlined(), testing::IsSubsetOf(Hand()));
    EXPECT_EQ(Outlined().empty(), legal.empty());
}

}  // namespace
}  // namespace Main

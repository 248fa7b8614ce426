/*
 * Feeds pointer input to a running battle and checks which gestures play, stage, scroll or draw.
 * Start() lays out a position, the helpers press or drag frame by frame, and the result is read
 * from the top card, the hand, the staged cards and the round's state. Where a gesture must do
 * nothing, a similar one that works often follows, which shows that the position itself allowed
 * the move.
 */
#include "battle/input/Gestures.h"
#include "engine/scene/Screen.h"
#include "rules/definition/Deck.h"
#include "support/BattleTest.h"
#include "table/card/ICardSystem.h"
#include "table/card/ViewCard.h"

namespace Main {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class GestureTest : public BattleTest {
protected:
    // Screen y grows upwards, so a larger y lies above the line.
    static constexpr float PlayLineY = Gestures::PlayLine * Screen::Height;

    /// Shows the pointer at each point for a frame, and lets go in the next.
    void PressAlong(const std::vector<Vec2>& path) {
        // A path of n points holds the pointer down for n frames, so the length of the path sets
        // the length of the press.
        Input::Current().FeedPress(path.front());
        for (const Vec2 point : path) {
            Input::Current().FeedMove(point);
            game.Step();
        }
        Input::Current().FeedRelease(path.back());
        game.Step();
    }

    // Keeps x, so that the drag goes straight up and is not taken for scrolling.
    void DragTo(const Card& card, float y) { game.Drag(PointOn(card), {PointOn(card).x, y}); }
    static Vec2 PlaceOf(const Card& card) {
        return Screen::FromWorld(GetSystem<ICardSystem>()->GetCard(card.Id())->Owner().Position());
    }
};

TEST_F(GestureTest, OnlyAShortPressOnALegalCardPlaysIt) {
    Start({.hand = {Red(_1), Green(_2), Blue(_3)}});
    // Matches the red 5 in neither colour nor number, so the tap is refused.
    TapCard(Green(_2));
    // A press of 21 frames is too long for a tap; the 20 frames below are the longest that still
    // play.
    PressAlong(std::vector(21, PointOn(Red(_1))));
    EXPECT_EQ(Top(), Red(_5));

    PressAlong(std::vector(20, PointOn(Red(_1))));
    EXPECT_EQ(Top(), Red(_1));
    EXPECT_THAT(Hand(), ElementsAre(Green(_2), Blue(_3)));
}

TEST_F(GestureTest, ADragPlaysALegalCardOnlyAboveThePlayLine) {
    Start({.hand = {Red(_1), Green(_2), Blue(_3)}});
    const Vec2 rest = PlaceOf(Red(_1));
    DragTo(Green(_2), PlayLineY + 10);
    DragTo(Red(_1), PlayLineY - 10);
    // Just after the release the card is still well above its place. It is back within one unit by
    // the next choice.
    EXPECT_GT(PlaceOf(Red(_1)).y, rest.y + 50);
    AwaitChoice();
    EXPECT_EQ(Top(), Red(_5));
    EXPECT_LT(glm::distance(PlaceOf(Red(_1)), rest), 1);

    DragTo(Red(_1), PlayLineY + 10);
    EXPECT_EQ(Top(), Red(_1));
}

TEST_F(GestureTest, ASidewaysDragScrollsALargeHandAndPlaysNothing) {
    CardList hand = BuildDeck({});
    // Keeps a single deck, without the red 5 that already lies on top.
    std::erase_if(hand, [](const Card& card) { return card.Deck != 0 || card == Red(_5); });
    Start({.hand = hand});
    const float before = PlaceOf(Red(_1)).x;
    const Vec2 from{Screen::Width() / 2, 280};
    game.Drag(from, from + Vec2(-200, 200));  // As far up as sideways still scrolls.
    // The hand follows the pointer's 200 to the left, with some tolerance.
    EXPECT_NEAR(PlaceOf(Red(_1)).x - before, -200, 40);
    EXPECT_THAT(Staged(), IsEmpty());
    EXPECT_EQ(State(), ERoundState::Dispatcher);
}

TEST_F(GestureTest, ADrawNeedsThePressToEndOnTheDrawPile) {
    Start({.hand = {Green(_2), Blue(_3)}});
    const Vec2 on = RobotPlayer::DrawPilePoint();
    const Vec2 off = on + Vec2(0, 400);
    // This press starts on the pile but ends off it, and the next does the reverse. Neither draws:
    // both ends must be on the pile, while the way between them is free.
    PressAlong({on, on, off, off});
    PressAlong({off, off, off, on, on});
    EXPECT_EQ(State(), ERoundState::Dispatcher);

    PressAlong({on, off, off, on});
    EXPECT_EQ(State(), ERoundState::Draw);
}

TEST_F(GestureTest, AnEmptyDrawPileCanStillBeDrawnFrom) {
    // The two cards in hand and the two owed make the four expected below, although the pile
    // starts empty.
    Start({.hand = {Green(_2), Blue(_3)}, .top = Red(_Plus2), .drawPileSize = 0, .pendingDraw = 2});
    game.Tap(RobotPlayer::DrawPilePoint());
    AwaitNextSeat();
    EXPECT_EQ(Hand().size(), 4U);
}

TEST_F(GestureTest, CompanionsAreStagedAndTakenBackAndAFourthPassIsRefused) {
    Start({.hand = {Red(_Pass), Orange(_Pass), Green(_Pass), Blue(_Pass), Blue(_1)}});
    for (const Card& card : {Red(_Pass), Green(_Pass), Blue(_Pass), Orange(_Pass)}) TapCard(card);
    game.Tap(RobotPlayer::DrawPilePoint());
    // Staged cards keep the order of the taps. Neither the fourth pass nor the tap on the draw
    // pile changes them.
    EXPECT_THAT(Staged(), ElementsAre(Red(_Pass), Green(_Pass), Blue(_Pass)));

    TapCard(Green(_Pass));
    EXPECT_THAT(Staged(), ElementsAre(Red(_Pass), Blue(_Pass)));
    // Taking back the first card clears its companions too, whereas the green one above left
    // alone.
    TapCard(Red(_Pass));
    EXPECT_THAT(Staged(), IsEmpty());
    EXPECT_FALSE(Confirm().IsActiveSelf());

    // Two passes skip two seats: units 1 and 2 keep their five cards and the turn reaches unit 3.
    // The card staged last ends on top.
    for (const Card& card : {Red(_Pass), Orange(_Pass)}) TapCard(card);
    game.Tap(Confirm());
    EXPECT_EQ(Top(), Orange(_Pass));
    ASSERT_TRUE(game.AdvanceUntil([] { return State() == ERoundState::Play || State() == ERoundState::Draw; }));
    ASSERT_TRUE(game.AdvanceUntil([] { return Round().CurrentUnit() == EUnit::_3; }));
    EXPECT_EQ(Hand(EUnit::_1).size(), 5U);
    EXPECT_EQ(Hand(EUnit::_2).size(), 5U);
}

TEST_F(GestureTest, ADiscardAllCardKeepsItsCompanions) {
    Start({.hand = {Red(_SameDiscard), Red(_1), Red(_2), Blue(_3)}, .rules = "ttfftf"});
    TapCard(Red(_SameDiscard));
    // A tap on a card that the discard takes along does not remove it, so all three reds stay
    // staged.
    TapCard(Red(_1));
    EXPECT_EQ(Staged().size(), 3U);
    game.Tap(Confirm());
    EXPECT_THAT(Hand(), ElementsAre(Blue(_3)));
}

TEST_F(GestureTest, ConfirmGoesWithADrawAndDoesNothingWithoutACard) {
    Start({.hand = {Red(_Plus2), Green(_Plus2)}, .top = Blue(_Plus2), .pendingDraw = 2});
    // Sent directly, as no card is staged.
    SendEvent<BattleControllerEvents::ConfirmWaitingCard>();
    EXPECT_EQ(State(), ERoundState::Dispatcher);

    TapCard(Red(_Plus2));
    EXPECT_TRUE(Confirm().IsActiveSelf());
    // Drawing gives up the staged card, which stays in hand: two cards and the two owed make four.
    game.Tap(RobotPlayer::DrawPilePoint());
    EXPECT_FALSE(Confirm().IsActiveSelf());
    AwaitNextSeat();
    EXPECT_EQ(Hand().size(), 4U);
}

}  // namespace
}  // namespace Main

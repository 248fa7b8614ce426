/*
 * Follows cards between the draw pile, the hands, the waiting row and the discard pile while they
 * are dealt, turned up, staged and drawn. The front of a card list is the top of the pile. A draw
 * takes two steps: `DrawCardsInfo` takes the cards, reshuffling if it must, and `ApplyDrawCard`
 * then puts each one into a hand.
 */
#include "rules/definition/GameUtils.h"
#include "support/RulesTest.h"

namespace Main {
namespace {

using enum EUnit;
using PileSystemTest = RulesTest;

TEST_F(PileSystemTest, TheDealGoesRoundFromSeatZero) {
    Piles().RoundOverClear();
    const CardList before = DrawPile();
    EXPECT_EQ(before.front(), OneCard("BK_Plus4'''"));

    EXPECT_EQ(Piles().Deal(), CardList(before.begin(), before.begin() + 28));
    for (int position = 0; position < 28; ++position) {
        EXPECT_TRUE(Piles().IsUnitHasCard(UnitExt::All[position % 4], before[position].Id()));
    }
    EXPECT_EQ(DrawPile().size(), 80);
}

TEST_F(PileSystemTest, TheFirstNumberIsTurnedUpAndTheCardsAboveItStay) {
    SetDrawPile(Cards("R_Pass BK_Plus4 G_3 R_1"));
    EXPECT_EQ(Piles().FlipOne(true), OneCard("G_3"));
    EXPECT_EQ(Names(DrawPile()), "R_Pass BK_Plus4 R_1");
    EXPECT_EQ(Piles().FlipOne(false), OneCard("R_Pass"));
}

TEST_F(PileSystemTest, TheWaitingRowMirrorsTheSelection) {
    SetRules("ttftff");
    SetTable("R_1");
    SetHand(_0, "R_7 G_7 R_SD BU_2");
    CardPlayableInfo selection;
    const auto select = [&](const Card& main) {
        selection.Main = main;
        GameUtils::UpdatePlayableInfo(selection, _0);
        Piles().UpdatePlayerPile(selection);
    };

    select(OneCard("R_7"));
    EXPECT_EQ(Names(Piles().GetWaitingCards()), "R_7");
    EXPECT_EQ(Names(selection.Followable), "G_7");
    select(OneCard("R_SD"));
    // R_7 merely offers G_7 as a follower, while R_SD takes the red R_7 along at once.
    EXPECT_EQ(Names(Piles().GetWaitingCards()), "R_SD R_7");
    EXPECT_EQ(Hand(_0), "G_7 BU_2");

    // A new selection replaces the whole row: R_SD returns to the hand, and R_7 stays staged, now
    // as a follower.
    Piles().UpdatePlayerPile({.Main = OneCard("G_7"), .Followed = Cards("R_7")});
    EXPECT_EQ(Names(Piles().GetWaitingCards()), "G_7 R_7");
    EXPECT_EQ(Hand(_0), "R_SD BU_2");

    select(Card::None);
    EXPECT_EQ(Hand(_0), "R_7 R_SD G_7 BU_2");
    // With no main card, the followable cards are those that could open a play on R_1.
    EXPECT_EQ(Names(selection.Followable), "R_7 R_SD");
}

TEST_F(PileSystemTest, ADrawRunsThroughAReshuffleOfWhatIsInNoPile) {
    SetDrawPile(Cards("R_1 R_2"));
    SetHand(_1, "G_1");
    PileInfo().WaitingPile()->Add(OneCard("G_2"));
    Round().Prepare().SetOrigin(OneCard("BU_3"));
    // The reshuffle must discard this count. Afterwards the single blue card counted is BU_3,
    // which stays on the table.
    AI().UpdateSuitPlayedChange(ESuit::Red, 9);

    const DrawCardInfo draw = Round().Going_Draw().DrawCardsInfo(4, _2);
    EXPECT_EQ(Names(draw.BeforeReshuffle), "R_1 R_2");
    EXPECT_TRUE(draw.reshuffle);
    EXPECT_EQ(draw.AfterReshuffle.size(), 2);
    EXPECT_EQ(Stored("AIInfoImpl.SuitPlayedCount"), "[0,0,0,1,0]");
    for (const Card& card : draw.GetCards()) Round().Going_Draw().ApplyDrawCard(card, _2);
    EXPECT_THAT(PileInfo().PlacedCards(), testing::UnorderedElementsAreArray(BuildDeck({})));
}

TEST_F(PileSystemTest, TheLastCardReshufflesAndAnExhaustedDeckGivesFewerCards) {
    SetDrawPile(Cards("R_1"));
    const DrawCardInfo last = Round().Going_Draw().DrawCardsInfo(1, _1);
    // Emptying the pile is enough for a reshuffle, even though the one card asked for was there.
    EXPECT_TRUE(last.reshuffle);
    EXPECT_TRUE(last.AfterReshuffle.empty());
    Round().Going_Draw().ApplyDrawCard(OneCard("R_1"), _1);

    const DrawCardInfo rest = Round().Going_Draw().DrawCardsInfo(200, _1);
    // R_1 is in a hand, so 107 of the 108 cards can come. The pile is empty again, but no card is
    // left to reshuffle.
    EXPECT_EQ(rest.DrawCounts(), 107);
    EXPECT_FALSE(rest.reshuffle);
}

}  // namespace
}  // namespace Main

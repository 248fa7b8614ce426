/*
 * Checks which cards the computer seats play, which colours they name or target, and what hint the
 * player gets, with hands written as card names. The fixture makes seat 1 the mover with seat 2
 * after it, so a case needs only a table, a hand and, through Threaten, an estimate of seat 2's
 * colours. Decide runs the decision and gives the play as names. What the seats know of each other
 * is shared state that lasts through a test, so the order of the updates matters.
 */
#include "rules/ai/AIUtilityImpl.h"
#include "support/RulesTest.h"

namespace Main {
namespace {

using enum ESuit;
using enum EUnit;

/// Seat 1 is to move, and seat 2 comes next.
class OpponentTest : public RulesTest {
protected:
    OpponentTest() {
        SetRules("tttttt");
        RoundInfo().CurrentPlayer().Set(_1);
        // Three cards keep seat 2 above the two that Threaten leaves it with.
        SetHand(_2, "O_1' O_2' O_3'");
        // These 40 cards and the two of a threatened seat 2 make the 42 places used in the test of
        // targeted colours.
        SetDrawPile({EveryCard.begin(), EveryCard.begin() + 40});
    }

    static std::string Decide(const std::string& table, const std::string& hand) {
        SetTable(table);
        SetHand(_1, hand);
        return Names(AI().DecideToPlay(_1));
    }

    /// The next seat is down to two cards, of which this much is known.
    static void Threaten(UnknownSuit estimate) {
        SetHand(_2, "O_1' O_2'");
        Knowledge().UnitUnknownSuit()->Set(2, estimate);
    }

    static UnknownSuit Estimate(EUnit unit) { return Knowledge().UnitUnknownSuit().Get()[UnitExt::Index(unit)]; }
};

TEST_F(OpponentTest, InNormalPlayTheFirstIdeaThatFitsDecides) {
    // Each row is settled by the idea it names. In the rows about 0.6, the red discard-all takes
    // three cards: against four left that is 0.75 and enough, against five it is exactly 0.6 and
    // not enough.
    for (const auto& [why, table, hand, play] : {
             std::tuple{"nothing is legal", "R_1", "G_2", ""},
             {"only wild cards stay", "R_1", "R_Pass G_Pass BK_Plus4", "R_Pass G_Pass"},
             {"an all-black hand keeps its Punch", "R_1", "BK_Punch BK_Plus4 BK_Plus4'", "BK_Plus4 BK_Plus4'"},
             {"one Plus2 is stacked first", "R_Plus2", "G_Plus2 BU_Plus2 BK_Plus4 G_1", "G_Plus2"},
             {"then a Plus4", "R_Plus2", "BK_Punch BK_Plus4 G_1", "BK_Plus4"},
             {"the larger discard-all", "R_1", "R_SD R_DD_RG R_2 G_3 G_4 BU_5", "R_DD_RG R_2 R_SD G_3 G_4"},
             {"a discard-all of over 0.6 of the rest", "R_1", "R_SD R_2 R_3 G_4 G_5 G_6 G_7", "R_SD R_2 R_3"},
             {"but not of 0.6", "R_1", "R_SD R_2 R_3 G_4 G_5 G_6 G_7 G_8", "R_3"},
             {"nor one that wastes function cards", "R_SD'", "G_SD G_Pass G_Flip R_2 BU_3 BK_Plus4", "R_2"},
             {"the largest set of a number", "R_1", "R_9 G_9 R_2 G_2 BU_2", "R_2 G_2 BU_2"},
             {"zero counts as the highest number", "R_1", "R_0 R_9 G_5 BK_Plus4", "R_0"},
             {"a function card goes alone", "R_1", "R_Pass G_Pass G_5 BK_Plus4", "R_Pass"},
             {"the colour card is spent first", "R_1", "G_5 BK_Plus4 BK_CustomSuit BK_Punch", "BK_CustomSuit"},
             {"no idea fits", "R_SD'", "G_SD G_1 BU_2 BU_3 BU_4 BU_5", "G_SD G_1"},
         }) {
        EXPECT_EQ(Decide(table, hand), play) << why;
    }
    EXPECT_TRUE(Knowledge().NeedPreventNext().Get());
}

TEST_F(OpponentTest, ChanceChoosesBetweenNumbersAndKindsOfFunctionCard) {
    // With 2000 tries a share of one half strays by about 0.011 (one standard deviation), so a
    // tolerance of 0.03 is rarely missed by chance.
    constexpr int tries = 2000;
    SetTable("R_1");
    SetHand(_1, "R_5 R_Pass R_Plus2 R_SD G_7 G_8 G_9 BU_1 BU_2 BU_3");
    std::map<std::string, double> shares;
    for (int i = 0; i < tries; ++i) shares[Names(AI().DecideToPlay(_1))] += 1.0 / tries;
    EXPECT_EQ(shares.size(), 3);
    EXPECT_NEAR(shares["R_5"], 0.5, 0.03);
    // Half the plays are function cards, shared out by weight. Pass has 0.25 of 0.45, about 0.28
    // of all plays, and the third play gets the remaining 0.22.
    EXPECT_NEAR(shares["R_Pass"], 0.5 * 0.25 / 0.45, 0.03);
}

TEST_F(OpponentTest, ADiscardAllIsWeighedInSinglePrecision) {
    // 204 of 631 points in 15 of 33 cards: the last bit of the logarithm's base decides.
    const PlayPatternScoreStat stat{.MainScore = 20,
                                    .PlayPassNum = 7,
                                    .PlayNumNum = 7,
                                    .PlayNumTotalScore = 44,
                                    .RestPlus4Num = 4,
                                    .RestFlipNum = 10,
                                    .RestNumNum = 4,
                                    .RestNumTotalScore = 27};
    EXPECT_FALSE(AIUtilityImpl().CalculateAllDiscardable(stat));
}

TEST_F(OpponentTest, ASeatAboutToWinIsStopped) {
    constexpr UnknownSuit unknown{2, 2, 2, 2};
    constexpr UnknownSuit noBlue{2, 2, 2, 0};
    constexpr UnknownSuit noRed{0, 2, 2, 2};
    // What matters is the colour left on top. When seat 2 lacks red, R_7 goes alone, since G_7 on
    // it would lead away from red. When no play can lead the missing colour, points decide: R_5
    // and G_5 make 10 and beat R_9.
    for (const auto& [why, estimate, hand, play] : {
             std::tuple{"its own win comes first", unknown, "R_2 G_2 BK_Plus4", "R_2 G_2"},
             {"one skip", unknown, "R_Flip R_Pass G_Pass BK_Plus4", "R_Pass"},
             {"then a Plus4", unknown, "R_Flip R_2 BK_Plus4 BK_Plus4'", "BK_Plus4"},
             {"then a reversal", unknown, "R_Flip R_Plus2 BK_CustomSuit", "R_Flip"},
             {"the missing colour ends on top", noBlue, "R_7 BU_7 BU_7' G_7 R_9 BK_CustomSuit", "R_7 G_7 BU_7' BU_7"},
             {"followers that would leave it stay", noRed, "R_7 G_7 G_8", "R_7"},
             {"the dearest play that leads it", noRed, "R_7 R_9 G_8", "R_9"},
             {"a wild card can lead it", noBlue, "R_7 R_9 BK_Punch BK_CustomSuit", "BK_CustomSuit"},
             {"else the most points go", noBlue, "R_9 R_5 G_5", "R_5 G_5"},
             {"with two cards it plays normally", unknown, "R_9 R_0", "R_0"},
         }) {
        Threaten(estimate);
        EXPECT_EQ(Decide("R_1", hand), play) << why;
    }
}

TEST_F(OpponentTest, ItNamesATargetedColourWithoutGivingItsHandAway) {
    Threaten({2, 0, 2, 0});
    EXPECT_EQ(Decide("R_1", "G_2 G_3 BU_4 BK_CustomSuit"), "BK_CustomSuit");
    // Seat 2 lacks orange and blue. Seat 1 holds a blue card but no orange one, so it names blue,
    // although it has more green.
    EXPECT_EQ(AI().DecideCustomSuit(_1), Blue);
    AI().ChangeSuitAIInfoUpdate(_1, Red, Blue);
    // A colour named to stop the next seat says nothing about the hand of the one who names it, so
    // the estimate of seat 1 stays empty.
    EXPECT_EQ(Estimate(_1), UnknownSuit::Empty);

    Round().Going_Step().Step();
    // After the step blue is no longer targeted, and the choice falls on green, with two cards
    // against one blue.
    EXPECT_EQ(AI().DecideCustomSuit(_1), Green);
    EXPECT_EQ(AI().DecideCustomSuit(_3), Red) << "a hand without colours";
}

TEST_F(OpponentTest, AColourIsTargetedWhenFewOfItsCardsAreUnseen) {
    Threaten({2, 2, 2, 2});
    EXPECT_EQ(AI().TargetMissingSuit(_1, _2), SuitSet{});
    // Green has 32 cards, so 25 played leave seven. Seat 2 lacks green with a chance of 35 * 34 /
    // (42 * 41) = 0.69; with six unseen it is 36 * 35 / (42 * 41) = 0.73, and the limit lies
    // between the two.
    AI().SetSuitPlayedChange(Green, 25);  // Seven unseen in 42 places: 0.69.
    EXPECT_EQ(AI().TargetMissingSuit(_1, _2), SuitSet{});
    SetHand(_1, "G_1");  // Six: 0.73.
    EXPECT_EQ(AI().TargetMissingSuit(_1, _2), SuitSet{Green});
    // All zeros mean that seat 2 surely has no card of any colour, so all four are targeted.
    Threaten({});
    EXPECT_EQ(AI().TargetMissingSuit(_1, _2), (SuitSet{Red, Orange, Green, Blue}));
}

TEST_F(OpponentTest, ColoursAlmostAsLikelyMissingAsTheMostAreTargetedWithIt) {
    // The next seat may hold one card of each colour. One card of Red, Green and Blue is unseen, among 90, 100 and
    // 105 places: a chance of 0.9889, 0.99 and 0.9905 that the seat lacks it.
    Threaten({1, 1, 1, 1});
    SetHand(_1, "O_5");
    SetDrawPile({EveryCard.begin(), EveryCard.begin() + 89});
    for (const ESuit suit : {Red, Green, Blue}) AI().SetSuitPlayedChange(suit, AI().SuitTotalCount(suit) - 1);
    // The places are the 89 cards of the pile, one in seat 2, and what seats 0 and 3 may hold of
    // the colour: 90 for red, 90 + 4 + 6 = 100 for green, 90 + 8 + 7 = 105 for blue.
    Knowledge().UnitUnknownSuit()->Set(0, {0, 0, 4, 8});
    Knowledge().UnitUnknownSuit()->Set(3, {0, 0, 6, 7});
    EXPECT_EQ(AI().TargetMissingSuit(_1, _2), (SuitSet{Green, Blue}));
}

TEST_F(OpponentTest, TheEstimateFollowsASeatsMovesWithinItsHandSize) {
    SetHand(_3, "R_1 R_2 R_3 R_4 R_5 R_6");
    // Seven drawn cards could all be of one colour, but the hand has only six, which caps each
    // number at 6.
    AI().DrawAIInfoUpdate(_3, 7);
    EXPECT_EQ(Estimate(_3), (UnknownSuit{6, 6, 6, 6}));
    AI().ColorDrawAIInfoUpdate(_3, Blue);
    AI().PlayCardAIInfoUpdate(_3, 1);
    EXPECT_EQ(Estimate(_3), (UnknownSuit{5, 5, 5, 1}));
    AI().ChangeSuitAIInfoUpdate(_3, Red, Blue);
    AI().ChangeSuitAIInfoUpdate(_3, Green, Green);
    // Across the two changes red and green fall from 5 to 2 and blue rises from 1 to 4. Orange,
    // named in neither, keeps its 5.
    EXPECT_EQ(Estimate(_3), (UnknownSuit{2, 5, 2, 4}));
    AI().DoubleDiscardAIInfoUpdate(_3, Orange, Empty, 1);
    AI().ColorDrawAIInfoUpdate(_3, Red);
    EXPECT_EQ(Estimate(_3), (UnknownSuit{0, 0, 2, 4}));

    AI().DrawAIInfoUpdate(_0, 2);
    EXPECT_EQ(Estimate(_0), (UnknownSuit{2, 2, 2, 2})) << "the human's drawn cards are still waiting";
}

TEST_F(OpponentTest, AHintKeepsToTheStagedCard) {
    RoundInfo().CurrentPlayer().Set(_0);
    SetHand(_1, "O_1 O_2 O_3");
    SetTable("R_1");
    SetHand(_0, "R_2 G_2 BU_2 R_5 G_5");
    EXPECT_EQ(Names(AI().DecidePlayerHint(_0, CardPlayInfo::Empty)), "R_2 G_2 BU_2");
    // With R_5 staged the hint has to contain it, so the larger set of 2s is out and G_5 joins
    // instead.
    EXPECT_EQ(Names(AI().DecidePlayerHint(_0, PlayOf("R_5"))), "R_5 G_5");
}

}  // namespace
}  // namespace Main

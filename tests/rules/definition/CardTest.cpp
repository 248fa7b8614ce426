/*
 * Pins down how cards are identified, ordered, scored and shown, and how closely the factorial
 * helpers approximate. Most tests walk EveryCard, the full deck with all optional cards, or write
 * hands and plays as short card names and compare the names that come back. The expected orders
 * are exact, so a change to the deck, the hand sorting or the display of a play shows up here.
 */
#include <set>

#include "rules/definition/GameUtils.h"
#include "rules/definition/MathUtils.h"
#include "support/RulesTest.h"

namespace Main {
namespace {

using enum ESuit;
using CardTest = RulesTest;

TEST_F(CardTest, EveryCardHasAnIdOfItsOwnThatLeadsBackToIt) {
    std::set<int> ids;
    for (const Card& card : EveryCard) {
        EXPECT_EQ(Card::Parse(card.Id()), card);
        EXPECT_EQ(Json(card).get<Card>(), card);
        ids.insert(card.Id());
    }
    // The set drops duplicates, so two cards with the same id would leave fewer than 140.
    EXPECT_EQ(ids.size(), 140);
    EXPECT_EQ(Json(OneCard("BU_Plus2'")).dump(), R"({"Deck":1,"Suit":3,"Value":12,"Id":100099})");
    EXPECT_EQ(Card::None.Id(), -100030);
    EXPECT_EQ(OneCard("R_5").Key(), "0_Red_5");
    EXPECT_EQ(OneCard("BK_Plus4''").KeyShort(), "2_BK_Plus4");
}

TEST_F(CardTest, TheDeckHasAFixedOrder) {
    const std::span deck(EveryCard);
    // Without options the deck ends after the eight black cards; the other 32 cards of EveryCard
    // follow them.
    EXPECT_EQ(BuildDeck({}).size(), 108);
    EXPECT_EQ(Names(deck.first(4)), "R_0 R_1 R_1' R_2");
    EXPECT_EQ(Names(deck.subspan(99, 4)), "BU_Plus2' BK_CustomSuit BK_Plus4 BK_CustomSuit'");
    EXPECT_EQ(Names(deck.subspan(123)),
              "BU_SD''' R_DD_RB R_DD_RG R_DD_RO O_DD_OB O_DD_OG O_DD_OR G_DD_GB G_DD_GO G_DD_GR BU_DD_BG BU_DD_BO "
              "BU_DD_BR BK_Punch BK_Punch' BK_Punch'' BK_Punch'''");
    // 360 points in number cards, 52 function cards at 20 and 12 black cards at 50.
    EXPECT_EQ(ScoreOf(deck), 360 + 52 * 20 + 12 * 50);
}

TEST_F(CardTest, ADoubleDiscardAppendsTheColourOfItsSecondLetter) {
    for (const Card& card : EveryCard) {
        const ESuit appended = CardValueExt::GetDoubleDiscardAppend(card.Value);
        if (CardValueExt::IsDoubleDiscard(card.Value)) {
            // BU_DD_BR ends in R, so it appends red.
            EXPECT_EQ(EnumName(appended).front(), EnumName(card.Value).back());
        } else {
            EXPECT_EQ(appended, Empty);
        }
    }
}

TEST_F(CardTest, AHandSortsEachSuitForThePlayersHand) {
    const std::string cards = "BK_Punch R_Flip BK_Plus4 R_9' R_Pass R_9 O_0";
    SetHand(EUnit::_0, cards);
    EXPECT_EQ(Hand(EUnit::_0), "R_9 R_9' R_Pass R_Flip O_0 BK_Plus4 BK_Punch");
    GetModel<ISettingsInfo>()->IsLeftHand().Set(true);
    SetHand(EUnit::_0, cards);
    // The left hand mirrors the order within each suit, but the suits themselves stay where they
    // were.
    EXPECT_EQ(Hand(EUnit::_0), "R_Flip R_Pass R_9' R_9 O_0 BK_Punch BK_Plus4");

    SetHand(EUnit::_0, "R_1 R_2 O_1 O_2 O_3 G_1 G_2");
    // Orange leads with three cards. Red and green tie at two and keep their suit order.
    EXPECT_EQ(PileInfo().Hand(EUnit::_0).GetMaxCountSuitSort(), (std::array{Orange, Red, Green, Blue}));
}

TEST_F(CardTest, APlayIsShownWithTheCardToFollowOnTop) {
    // The first name in a play is its main card. A discard-all is shown last, so it is the card to
    // follow, whatever was played with it.
    for (const auto& [play, shown] : {
             std::pair{"R_7 BU_7 G_7", "R_7 BU_7 G_7"},
             {"R_SD R_8 R_3", "R_8 R_3 R_SD"},
             {"R_DD_RB R_9 BU_2 R_1 BU_Flip", "BU_2 BU_Flip R_1 R_9 R_DD_RB"},
         }) {
        EXPECT_EQ(Names(PlayOf(play).PlayedCards()), shown);
        EXPECT_EQ(PlayOf(play).CardToFollow(), Cards(shown).back());
    }
    EXPECT_EQ(PlayOf("BK_Punch BK_Punch'").CardToFollow(), OneCard("BK_Punch"));
    EXPECT_EQ(PlayOf("R_7 BU_7 G_7").ToString(), "Main: 0_Red_7, Follow: [0_Blue_7, 0_Green_7]");
    EXPECT_EQ(PlayOf("R_7").ToString(), "Main: 0_Red_7, Follow: []");
}

TEST_F(CardTest, ThePermutationRatioStaysCloseToTheExactOne) {
    EXPECT_FLOAT_EQ(MathUtils::LnFact(5), std::log(120.F));
    // From 6 on Stirling's formula takes over: 6 ln 6 - 6 + ln(12 pi) / 2 = 6.56538.
    EXPECT_NEAR(MathUtils::LnFact(6), 6.56538F, 1e-4F);  // The exact value would be 6.57925.
    EXPECT_EQ(MathUtils::LnFact(-3), 0);
    EXPECT_NEAR(MathUtils::ApproximateOfPermutationRatio(2, 60, 2, 80), 60. * 59 / (80 * 79), 1e-3);
}

}  // namespace
}  // namespace Main

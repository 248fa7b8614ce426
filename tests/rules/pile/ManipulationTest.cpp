#include "rules/pile/PileStacking.h"
#include "support/RulesTest.h"

namespace Main {
namespace {

using testing::IsSupersetOf;
using testing::UnorderedElementsAreArray;

class ManipulationTest : public RulesTest {
protected:
    static IManipulateSystem& Helper() { return *GetSystem<IManipulateSystem>(); }

    static void SetRecord(int rounds, int games, int wins, int losingStreak) {
        Statistics().TotalRound().Set(rounds);
        Statistics().TotalGame().Set(games);
        Statistics().WinGame().Set(wins);
        Statistics().CurrentLosingStreak().Set(losingStreak);
    }
};

TEST_F(ManipulationTest, HelpFollowsExperienceWinRateAndLosingStreak) {
    struct Case {
        int rounds, games, wins, streak;
        double share;
    };
    for (const auto& [rounds, games, wins, streak, share] : {
             Case{4, 0, 0, 0, 0.8},
             {5, 0, 0, 0, 0.6},
             {15, 0, 0, 9, 0.4},
             {29, 0, 0, 0, 0.4},
             {30, 0, 0, 0, 1},
             {30, 10, 7, 1, 0},
             {30, 10, 9, 2, 0.4},
             {30, 10, 6, 0, 0.5},
             {30, 10, 4, 0, 1},
         }) {
        SetRecord(rounds, games, wins, streak);
        SetDrawPile(Cards("BK_Plus4"));
        constexpr int tries = 1000;
        int helped = 0;
        for (int i = 0; i < tries; ++i) {
            RoundInfo().ManipulateDrawCount().Set(0);
            helped += Helper().ManipulateBeforeDraw(1, EUnit::_0) ? 1 : 0;
        }
        EXPECT_NEAR(1.0 * helped / tries, share, 0.05) << rounds << " rounds, " << wins << " wins, streak " << streak;
    }
}

TEST_F(ManipulationTest, AStackedDealGivesTheHumanTheTopmostCardsOfItsScheme) {
    CardList pile = Cards("R_Pass G_4 BK_Punch G_DD_GB O_9 R_4 O_Flip BU_9 BK_Plus4 R_9");
    std::ranges::copy_if(EveryCard, std::back_inserter(pile),
                         [top = pile](const Card& card) { return !Contains(top, card); });

    for (const auto& [scheme, expected] : {
             std::pair{DealScheme{2, 2, 3, 0}, "BK_Punch BK_Plus4 G_4 R_4 O_9 BU_9 R_9"},
             {DealScheme{1, 0, 0, 3}, "BK_Punch G_DD_GB G_4 BU_9"},
         }) {
        Piles().Clear();
        SetDrawPile(PileStacking::StackDeal(pile, scheme));
        EXPECT_THAT(DrawPile(), UnorderedElementsAreArray(pile));
        Piles().Deal();
        EXPECT_THAT(Piles().GetPlayerCards(EUnit::_0), IsSupersetOf(Cards(expected)));
    }
}

TEST_F(ManipulationTest, AnArrangedDrawHoldsOneGoodCardForEveryFourDrawn) {
    for (const auto& [drawNum, good] : {std::pair{2, 1}, {4, 1}, {5, 2}, {8, 2}, {9, 3}, {16, 3}}) {
        CardList pile = EveryCard;  // It opens with nineteen number cards.
        pile = PileStacking::ArrangeDraw(pile, drawNum, OneCard("R_1"));
        const auto isGood = [](const Card& card) { return !CardValueExt::IsNumCard(card.Value); };
        EXPECT_EQ(std::count_if(pile.begin(), pile.begin() + drawNum, isGood), good) << drawNum;
        EXPECT_THAT(pile, UnorderedElementsAreArray(EveryCard));
    }
}

TEST_F(ManipulationTest, OnlyThreeOfTheHumansDrawsAreArrangedAndASingleCardMustBePlayable) {
    SetRecord(30, 0, 0, 0);
    SetTable("R_1");
    SetDrawPile(Cards("R_2 G_Pass BU_SD"));
    EXPECT_FALSE(Helper().ManipulateBeforeDraw(1, EUnit::_0));

    for (int draw = 0; draw < 4; ++draw) {
        SetDrawPile(Cards("R_2 G_Pass R_Flip"));
        EXPECT_FALSE(Helper().ManipulateBeforeDraw(1, EUnit::_1));
        EXPECT_EQ(Helper().ManipulateBeforeDraw(1, EUnit::_0), draw < 3);
        EXPECT_EQ(Names(DrawPile()), draw < 3 ? "R_Flip G_Pass R_2" : "R_2 G_Pass R_Flip");
    }
}

}  // namespace
}  // namespace Main

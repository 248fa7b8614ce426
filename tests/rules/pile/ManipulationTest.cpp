/*
 * Checks how luck is tilted towards the human: how often help is given, which cards a stacked deal
 * or an arranged draw brings within reach, and that the pile keeps the same cards throughout. The
 * tests set a record and a draw pile, let the manipulating system or `PileStacking` act, and then
 * read the pile or the hand that seat 0 gets from a real deal. Help and part of a hand are random,
 * so the tests count over many tries or keep what repeated deals have in common.
 */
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

    /// Every card, with these on top.
    static CardList TopOfEveryCard(const std::string& top) {
        CardList pile = Cards(top);
        // The capture copies the named cards before the copying starts. A reference to `pile`
        // would see the list grow, and perhaps move in memory, while it is being searched.
        std::ranges::copy_if(EveryCard, std::back_inserter(pile),
                             [top = pile](const Card& card) { return !Contains(top, card); });
        return pile;
    }
};

TEST_F(ManipulationTest, HelpFollowsExperienceWinRateAndLosingStreak) {
    struct Case {
        int rounds, games, wins, streak;
        double share;
    };
    for (const auto& [rounds, games, wins, streak, share] : {
             // Below 30 rounds the share falls in steps, and 15 rounds with a streak of 9 get the
             // same 0.4 as 29 with none. At 30 rounds the win rate counts: 7 wins in 10 bring no
             // help, yet a streak of 2 brings 0.4 even with 9 in 10.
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
            // Three helped draws use up the human's allowance, so without this reset the later
            // tries would be refused whatever the record says.
            RoundInfo().ManipulateDrawCount().Set(0);
            helped += Helper().ManipulateBeforeDraw(1, EUnit::_0) ? 1 : 0;
        }
        EXPECT_NEAR(1.0 * helped / tries, share, 0.05) << rounds << " rounds, " << wins << " wins, streak " << streak;
    }
}

TEST_F(ManipulationTest, AStackedDealGivesTheHumanTheTopmostCardsOfItsScheme) {
    // The rest of the hand is chance: what every one of a few stacked hands holds is what the scheme chose.
    const CardList pile = TopOfEveryCard("R_Pass G_4 BK_Punch G_DD_GB O_9 R_4 O_Flip BU_9 BK_Plus4 R_9");
    // A scheme takes the topmost cards that fit it. From the top, the 4s come as G_4, R_4 and the
    // 9s as O_9, BU_9, R_9. Around G_DD_GB it goes by green and blue instead: G_4 and BU_9 are
    // among the named cards, and G_0 comes from the rest of the deck.
    const std::array<const char*, 15> chosen{
        "BK_Punch G_4 R_4",
        "BK_Punch G_4 R_4 R_4'",
        "BK_Punch BK_Plus4 G_4 R_4",
        "BK_Punch BK_Plus4 G_4 R_4 R_4'",
        "BK_Punch BK_Plus4 G_4 R_4 R_4' O_4",
        "BK_Punch BK_Plus4 G_4 R_4 O_9 BU_9",
        "BK_Punch BK_Plus4 G_4 R_4 O_9 BU_9 R_9",
        "BK_Punch BK_Plus4 BK_CustomSuit G_4 R_4",
        "BK_Punch BK_Plus4 BK_CustomSuit G_4 R_4 R_4'",
        // With a discard-all card in play.
        "BK_Punch G_DD_GB G_4 BU_9 G_0",
        "BK_Punch G_4 R_4 R_4' O_4",
        "BK_Punch BK_Plus4 G_DD_GB G_4 BU_9",
        "BK_Punch BK_Plus4 G_4 R_4 R_4'",
        "BK_Punch BK_Plus4 BK_CustomSuit G_DD_GB G_4 BU_9",
        "BK_Punch BK_Plus4 BK_CustomSuit G_4 R_4 R_4'",
    };
    std::vector<DealScheme> schemes;
    for (const bool discardAll : {false, true})
        std::ranges::copy(PileStacking::DealSchemes(discardAll), std::back_inserter(schemes));
    ASSERT_EQ(schemes.size(), chosen.size());

    for (std::size_t row = 0; row < schemes.size(); ++row) {
        std::optional<CardList> always;
        for (int deal = 0; deal < 20; ++deal) {
            const auto [stacked, hand] = PileStacking::StackDeal(pile, schemes[row]);
            EXPECT_THAT(stacked, UnorderedElementsAreArray(pile));
            Piles().Clear();
            SetDrawPile(stacked);
            Piles().Deal();
            CardList dealt = Piles().GetPlayerCards(EUnit::_0);
            EXPECT_THAT(dealt, UnorderedElementsAreArray(hand));
            // Leaves the intersection of all hands so far. A chance card would have to turn up in
            // all twenty deals to survive this.
            if (always) std::erase_if(dealt, [&](const Card& card) { return !Contains(*always, card); });
            always = dealt;
        }
        EXPECT_THAT(*always, UnorderedElementsAreArray(Cards(chosen[row]))) << "scheme " << row;
    }
}

TEST_F(ManipulationTest, TheDiscardAllRulesChooseTheSchemesOfADeal) {
    // Only the schemes for discard-all cards can leave out the second 4.
    const CardList pile = TopOfEveryCard("G_4 BK_Punch G_DD_GB R_4 BK_Plus4");
    // In the table of the test above, the nine rows without discard-all hold R_4, while three of
    // the six others lack it. An even choice among those six gives the 0.5 expected below.
    const auto isDiscardAllScheme = [](const CardList& hand) {
        return Contains(hand, OneCard("G_DD_GB")) && !Contains(hand, OneCard("R_4"));
    };
    for (const auto& [rules, share] :
         {std::pair{"ttffff", 0.0}, {"tttfff", 0.0}, {"tttftf", 0.5}, {"ttftff", 0.5}, {"tttttf", 0.5}}) {
        SetRules(rules);
        SetRecord(30, 0, 0, 0);
        constexpr int deals = 200;
        int stackedForDiscardAll = 0;
        for (int deal = 0; deal < deals; ++deal) {
            Piles().Clear();
            SetDrawPile(pile);
            ASSERT_TRUE(Helper().ManipulateBeforeDeal());
            Piles().Deal();
            stackedForDiscardAll += isDiscardAllScheme(Piles().GetPlayerCards(EUnit::_0)) ? 1 : 0;
        }
        EXPECT_NEAR(1.0 * stackedForDiscardAll / deals, share, 0.1) << rules;
    }

    SetRecord(30, 10, 7, 1);  // No help at all.
    SetDrawPile(pile);
    EXPECT_FALSE(Helper().ManipulateBeforeDeal());
    EXPECT_EQ(DrawPile(), pile);
}

TEST_F(ManipulationTest, AnArrangedDrawHoldsOneGoodCardForEveryFourDrawn) {
    // The number is a quarter of the draw, rounded up, so 5 gives 2; but 16 still gives 3. The
    // largest draw stays within the opening number cards, so a good card found there was moved
    // there.
    for (const auto& [drawNum, good] : {std::pair{2, 1}, {4, 1}, {5, 2}, {8, 2}, {9, 3}, {16, 3}}) {
        CardList pile = EveryCard;  // It opens with nineteen number cards.
        pile = PileStacking::ArrangeDraw(pile, drawNum, OneCard("R_1")).pile;
        const auto isGood = [](const Card& card) { return !CardValueExt::IsNumCard(card.Value); };
        EXPECT_EQ(std::count_if(pile.begin(), pile.begin() + drawNum, isGood), good) << drawNum;
        EXPECT_THAT(pile, UnorderedElementsAreArray(EveryCard));
    }
}

TEST_F(ManipulationTest, OnlyThreeOfTheHumansDrawsAreArrangedAndASingleCardMustBePlayable) {
    SetRecord(30, 0, 0, 0);
    SetTable("R_1");
    SetDrawPile(Cards("R_2 G_Pass BU_SD"));
    // R_2 fits R_1 but is a plain number, and the two good cards do not fit. The refusal uses up
    // none of the three draws, nor do the calls for seat 1 below.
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

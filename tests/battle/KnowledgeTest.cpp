#include "progress/model/IStatisticInfo.h"
#include "rules/ai/IAIInfo.h"
#include "support/BattleTest.h"

namespace Main {
namespace {

/// What the opponents come to know of the human's hand, which starts at eight cards, on the red 5 unless a case says
/// otherwise. Each colour they are told of is tried on more than one, so that none is taken for granted.
class KnowledgeTest : public BattleTest {
protected:
    void StartKnowing(const Position& position, UnknownSuit known) {
        Start(position);
        // A player who wins this often gets no help with a draw.
        auto& statistics = *GetModel<IStatisticInfo>();
        statistics.TotalRound().Set(100);
        statistics.TotalGame().Set(10);
        statistics.WinGame().Set(10);
        GetModel<IAIInfo>()->UnitUnknownSuit()->Set(0, known);
    }

    static UnknownSuit Known() { return GetModel<IAIInfo>()->UnitUnknownSuit().Get()[0]; }
};

TEST_F(KnowledgeTest, APlayTakesItsCardsOffEveryColourAndADiscardAllEmptiesItsColours) {
    struct Case {
        const char* what;
        CardList hand;
        UnknownSuit after;
        Card top = Red(_5);
    };
    const CardList rest{Orange(_1), Orange(_2), Blue(_1), Blue(_2), Blue(_3)};
    const auto with = [&](CardList cards) {
        cards.insert(cards.end(), rest.begin(), rest.end());
        return cards;
    };
    for (const auto& [what, hand, after, top] : {
             Case{"one card", with({Red(_7), Green(_1), Green(_2)}), {4, 4, 4, 4}},
             {"a discard of one colour", with({Red(_SameDiscard), Red(_1), Red(_2)}), {0, 2, 2, 2}},
             {"a discard of another colour", with({Blue(_SameDiscard), Green(_1), Green(_2)}), {1, 1, 1, 0}, Blue(_5)},
             {"a discard of two colours", with({Red(_DoubleDiscard_RG), Red(_1), Green(_1)}), {0, 2, 0, 2}},
             {"a discard of two colours with its first alone",
              with({Red(_DoubleDiscard_RG), Red(_1), Red(_2)}),
              {0, 2, 2, 2}},
             {"a discard of two colours on its own", with({Red(_DoubleDiscard_RG), Blue(_4), Blue(_5)}), {4, 4, 4, 4}},
         }) {
        SCOPED_TRACE(what);
        StartKnowing({.hand = hand, .top = top, .rules = "ttfttf"}, {5, 5, 5, 5});
        TapCard(hand.front());
        if (Confirm().IsActiveSelf()) game.Tap(Confirm());  // For the cards that a discard takes with it.
        AwaitNextSeat();
        EXPECT_EQ(Top(), hand.front());
        EXPECT_EQ(Known(), after);
        game.Quit();
    }
}

TEST_F(KnowledgeTest, OnlyADrawByChoiceTellsThatTheColourWasMissing) {
    const CardList hand{Orange(_1), Orange(_2), Green(_1), Green(_2), Blue(_1), Blue(_2), Blue(_3), Green(_3)};
    const CardList noBlue{Orange(_1), Orange(_2), Green(_1), Green(_2), Red(_1), Red(_2), Red(_3), Green(_3)};
    for (const auto& [position, after] : {
             // The estimate of the colour to follow drops before the drawn card joins the hand.
             std::pair{Position{.hand = hand, .nextDraws = {Blue(_8)}}, UnknownSuit{5, 9, 9, 9}},
             {Position{.hand = noBlue, .top = Blue(_5), .nextDraws = {Red(_8)}}, UnknownSuit{9, 9, 9, 5}},
             {Position{.hand = hand, .top = Red(_Plus2), .pendingDraw = 2}, UnknownSuit{10, 10, 10, 10}},
         }) {
        StartKnowing(position, {8, 8, 8, 8});
        game.Tap(RobotPlayer::DrawPilePoint());
        AwaitNextSeat();
        EXPECT_EQ(Known(), after) << position.top.Key();
        game.Quit();
    }
}

}  // namespace
}  // namespace Main

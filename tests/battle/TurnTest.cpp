#include "app/service/AppState.h"
#include "engine/core/Time.h"
#include "progress/model/IStatisticInfo.h"
#include "rules/round/IBattleRuleInfo.h"
#include "support/BattleTest.h"

namespace Main {
namespace {

using testing::UnorderedElementsAre;

class TurnTest : public BattleTest {
protected:
    /// Draws `nextDraws` as they lie: a player who wins this often gets no help.
    void Draw() {
        auto& statistics = *GetModel<IStatisticInfo>();
        statistics.TotalRound().Set(100);
        statistics.TotalGame().Set(10);
        statistics.WinGame().Set(10);
        game.Tap(RobotPlayer::DrawPilePoint());
    }

    static int MissedCalls() { return GetModel<IRoundInfo>()->NoCallOneCount().Get(); }
};

TEST_F(TurnTest, OnlyAMissedCallUnderTheRuleCostsThePenalty) {
    struct Case {
        const char* rules;
        bool calls;
        ENoCallPenalty penalty;
        std::size_t cardsAfter;
        int missed;
    };
    for (const auto& [rules, calls, penalty, cardsAfter, missed] :
         {Case{"ttffff", false, ENoCallPenalty::_2, 1, 0}, Case{"tttfff", true, ENoCallPenalty::_2, 1, 0},
          Case{"tttfff", false, ENoCallPenalty::_2, 3, 1}, Case{"tttfff", false, ENoCallPenalty::_0, 1, 1}}) {
        Start({.hand = {Red(_1), Green(_2)}, .rules = rules});
        GetModel<IBattleRuleInfo>()->NoCallPenalty().Set(penalty);
        if (calls) game.Tap(TopElement("One"));
        TapCard(Red(_1));
        AwaitNextSeat();
        EXPECT_EQ(Hand().size(), cardsAfter);
        EXPECT_EQ(MissedCalls(), missed);
        EXPECT_FALSE(Round().CurrentEnv().isOneCalled);
        game.Quit();
    }
}

TEST_F(TurnTest, ADrawnCardIsOfferedWithCompanionsAndMayBeKept) {
    Start({.hand = {Green(_7), Blue(_3)}, .nextDraws = {Red(_7)}});
    Draw();
    AwaitChoice();
    TapCard(Green(_7));
    TapCard(Red(_7));
    EXPECT_EQ(Staged().size(), 2U);
    game.Tap(Cancel());
    EXPECT_THAT(Hand(), UnorderedElementsAre(Red(_7), Green(_7), Blue(_3)));
    EXPECT_EQ(Top(), Red(_5));
    EXPECT_FALSE(Confirm().IsActiveSelf() || Cancel().IsActiveSelf());
}

TEST_F(TurnTest, PlayingADrawnCardCountsAsCallingOne) {
    Start({.hand = {Blue(_3)}, .nextDraws = {Red(_7)}, .rules = "tttfff"});
    Draw();
    AwaitChoice();
    game.Tap(Confirm());
    AwaitNextSeat();
    EXPECT_EQ(Hand().size(), 1U);
    EXPECT_EQ(MissedCalls(), 0);
}

TEST_F(TurnTest, AColourPickedWhileTheGuideFadesInCountsAndAPlusCardHoldsTheTurn) {
    Start({.hand = {Black(_Plus4), Green(_2), Blue(_3)}});
    GetModel<IAppInfo>()->HasChangeColorSquareHinted().Set(false);
    Service<AppState>().stepManual = true;
    TapCard(Black(_Plus4));
    AwaitState(ERoundState::TurnOver);
    SendEvent(BattleControllerEvents::DecideCustomSuit{ESuit::Green});
    const double picked = Time::Elapsed();
    AwaitNextSeat();
    EXPECT_NEAR(Time::Elapsed() - picked, 2.8, 0.05);
    EXPECT_EQ(Round().CurrentLeader().Suit, ESuit::Green);
    EXPECT_FALSE(Round().CurrentEnv().customSuit);
}

TEST_F(TurnTest, AWinningWildCardAsksForNoColour) {
    Start({.hand = {Black(_CustomSuit)}});
    TapCard(Black(_CustomSuit));
    AwaitState(ERoundState::RoundOver);
    EXPECT_THAT(GetModel<IRoundInfo>()->PreScore()->ToArray(), testing::ElementsAre(0, 16, 16, 16));
}

TEST_F(TurnTest, SingleSteppingReleasesOneComputerTurnAtATime) {
    Start({.hand = {Red(_Flip), Green(_2), Blue(_3)}});
    Service<AppState>().stepManual = true;
    TapCard(Red(_Flip));
    for (const EUnit held : {EUnit::_3, EUnit::_2}) {
        game.Advance(15);
        EXPECT_EQ(State(), ERoundState::Step);
        EXPECT_EQ(Round().CurrentUnit(), held);
        SendEvent<BattleControllerEvents::ManualStep>();
    }
}

}  // namespace
}  // namespace Main

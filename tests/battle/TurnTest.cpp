/*
 * Plays single turns of a round through simulated taps and checks the hand, score badge, colour
 * ring and round state that result. A test calls Start with a hand and, where it matters, the top
 * card, coming draws, pending draw and rule string, then taps cards or sends controller events. It
 * waits with the Await helpers or advances the game before reading, because plays and draws take
 * game time. Tests that loop over cases end each pass with game.Quit, so every case has its own
 * round.
 */
#include <algorithm>

#include "app/service/AppState.h"
#include "battle/BattleController.h"
#include "battle/PlayOrderRing.h"
#include "engine/animation/Tweens.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progress/model/IStatisticInfo.h"
#include "rules/round/IBattleRuleInfo.h"
#include "support/BattleTest.h"
#include "table/card/ICardSystem.h"
#include "table/card/ViewCard.h"
#include "table/middle/BattleMiddleUIForm.h"
#include "table/middle/TableTweenIds.h"

namespace Main {
namespace {

using testing::UnorderedElementsAre;

// The helpers look up the models and the table form anew at each call, so nothing is carried over
// between the rounds that one test may start.
class TurnTest : public BattleTest {
protected:
    /// Draws `nextDraws` as they lie: a player who wins this often gets no help.
    void Draw() {
        // The record is written before the tap, because the tap sets off the draw that depends on
        // it.
        auto& statistics = *GetModel<IStatisticInfo>();
        statistics.TotalRound().Set(100);
        statistics.TotalGame().Set(10);
        statistics.WinGame().Set(10);
        game.Tap(RobotPlayer::DrawPilePoint());
    }

    static int MissedCalls() { return GetModel<IRoundInfo>()->NoCallOneCount().Get(); }

    static BattleMiddleUIForm& Table() { return *UIManager::Instance().TryGetUIForm<BattleMiddleUIForm>(); }
    static std::string HandScore() {
        return Table().Owner().Find("Unit0/TableCard/CurrentUnitScore/Text (RTX)")->Get<Text>()->GetText();
    }
    /// Each card lies in the human's hand, and the hand has stopped moving.
    static bool HaveLanded(const CardList& cards) {
        const SceneObject* hand = Table().UnitHandPile(UnitExt::Human);
        const auto landed = [hand](const Card& card) {
            return GetSystem<ICardSystem>()->GetCard(card.Id())->Owner().Parent() == hand;
        };
        // Both conditions are needed: a card can already be a child of the pile while the sort
        // tween still moves it. For an empty list all_of is true, which leaves the tween alone to
        // decide.
        return std::ranges::all_of(cards, landed) &&
               !Tweens::IsTweening(TableTweenIds::Of(EAnimationGroup::Battle::Battle_SortHand_Unit, UnitExt::Human));
    }
};

TEST_F(TurnTest, OnlyAMissedCallUnderTheRuleCostsThePenalty) {
    struct Case {
        const char* rules;
        bool calls;
        ENoCallPenalty penalty;
        std::size_t cardsAfter;
        int missed;
    };
    // The third character of the rule string separates the first row from the third. With it on, a
    // missed call under penalty _2 leaves 2 - 1 + 2 = 3 cards. Under penalty _0 the hand stays at
    // 1, yet the miss is still counted.
    for (const auto& [rules, calls, penalty, cardsAfter, missed] :
         {Case{"ttffff", false, ENoCallPenalty::_2, 1, 0}, Case{"tttfff", true, ENoCallPenalty::_2, 1, 0},
          Case{"tttfff", false, ENoCallPenalty::_2, 3, 1}, Case{"tttfff", false, ENoCallPenalty::_0, 1, 1}}) {
        Start({.hand = {Red(_1), Green(_2)}, .rules = rules});
        GetModel<IBattleRuleInfo>()->NoCallPenalty().Set(penalty);
        // The call comes while two cards are still held, before the play that leaves one.
        if (calls) game.Tap(TopElement("One"));
        TapCard(Red(_1));
        AwaitNextSeat();
        EXPECT_EQ(Hand().size(), cardsAfter);
        EXPECT_EQ(MissedCalls(), missed);
        // This holds in the row that did call as well: a call does not carry over to the next
        // seat.
        EXPECT_FALSE(Round().CurrentEnv().isOneCalled);
        game.Quit();
    }
}

TEST_F(TurnTest, ADrawnCardIsOfferedWithCompanionsAndMayBeKept) {
    Start({.hand = {Green(_7), Blue(_3)}, .nextDraws = {Red(_7)}});
    Draw();
    AwaitChoice();
    // Red(_7) matches the top card Red(_5) by colour, and Green(_7) goes along because it has the
    // same value. Cancelling must return both to the hand and leave the pile as it was.
    TapCard(Green(_7));
    TapCard(Red(_7));
    EXPECT_EQ(Staged().size(), 2U);
    game.Tap(Cancel());
    EXPECT_THAT(Hand(), UnorderedElementsAre(Red(_7), Green(_7), Blue(_3)));
    EXPECT_EQ(Top(), Red(_5));
    EXPECT_FALSE(Confirm().IsActiveSelf() || Cancel().IsActiveSelf());
}

// A drawn card that could not be played joins the count only when it lies in the hand; forced draws are counted as
// they set off.
TEST_F(TurnTest, TheBadgeCountsADrawnCardThatCannotBePlayedOnceItLandsAndAForcedDrawAtOnce) {
    struct Case {
        Card top;
        int pendingDraw;
        CardList drawn;
        std::string counted;
        bool countsInTheAir;
    };
    // The hand starts at 7 + 3 = 10. An unplayable Green(_8) makes 18; a forced draw of two makes
    // 10 + 8 + 9 = 27.
    for (const auto& [top, pendingDraw, drawn, counted, countsInTheAir] :
         {Case{Red(_5), 0, {Green(_8)}, "18", false}, Case{Red(_Plus2), 2, {Green(_8), Blue(_9)}, "27", true}}) {
        SCOPED_TRACE(pendingDraw);
        Start({.hand = {Green(_7), Blue(_3)},
               .top = top,
               .nextDraws = {Green(_8), Blue(_9)},
               .pendingDraw = pendingDraw});
        // The badge must read 10 before the draw, since any other text seen in flight is taken as
        // an early count.
        ASSERT_TRUE(game.AdvanceUntil([] { return HandScore() == "10"; }));
        Draw();
        bool countedInTheAir = false;
        // The predicate also samples: it latches whether the badge left 10 while a card was still
        // under way. That moment is over by the time the wait ends, so it can't be checked
        // afterwards.
        ASSERT_TRUE(game.AdvanceUntil([&] {
            const bool landed = HaveLanded(drawn);
            countedInTheAir |= !landed && HandScore() != "10";
            return landed && HandScore() == counted;
        }));
        EXPECT_EQ(countedInTheAir, countsInTheAir) << "whether the badge counted while the cards flew";
        game.Quit();
    }
}

TEST_F(TurnTest, PlayingADrawnCardCountsAsCallingOne) {
    Start({.hand = {Blue(_3)}, .nextDraws = {Red(_7)}, .rules = "tttfff"});
    Draw();
    AwaitChoice();
    // The hand goes from one card to two and back to one without a tap on "One", and still no miss
    // is recorded.
    game.Tap(Confirm());
    AwaitNextSeat();
    EXPECT_EQ(Hand().size(), 1U);
    EXPECT_EQ(MissedCalls(), 0);
}

TEST_F(TurnTest, AColourPickedWhileTheGuideFadesInCountsAndAPlusCardHoldsTheTurn) {
    Start({.hand = {Black(_Plus4), Green(_2), Blue(_3)}});
    GetModel<IAppInfo>()->HasChangeColorSquareHinted().Set(false);
    // Holds the computer seats, so the state after the handover stands still while it is checked.
    Service<AppState>().stepManual = true;
    TapCard(Black(_Plus4));
    AwaitState(ERoundState::TurnOver);
    SendEvent(BattleControllerEvents::DecideCustomSuit{ESuit::Green});
    const double picked = Time::Elapsed();
    AwaitNextSeat();
    // The clock runs from the pick to the next seat, so this fixes the whole hold after a Plus
    // card at 2.8 seconds, give or take 0.05.
    EXPECT_NEAR(Time::Elapsed() - picked, 2.8, 0.05);
    EXPECT_EQ(Round().CurrentLeader().Suit, ESuit::Green);
    EXPECT_FALSE(Round().CurrentEnv().customSuit);
}

TEST_F(TurnTest, AWinningWildCardAsksForNoColour) {
    Start({.hand = {Black(_CustomSuit)}});
    TapCard(Black(_CustomSuit));
    // No colour is ever sent, so a round that waited for one would not get here.
    AwaitState(ERoundState::RoundOver);
    EXPECT_THAT(GetModel<IRoundInfo>()->PreScore()->ToArray(), testing::ElementsAre(0, 16, 16, 16));
}

TEST_F(TurnTest, APlayRecoloursTheRingOnlyWithACardOfAnotherColourAndSeveralCardsWithTheLast) {
    struct Case {
        CardList played;
        ESuit shown;
    };
    for (const auto& [played, shown] : {Case{{Red(_7)}, ESuit::Red}, Case{{Black(_CustomSuit)}, ESuit::Red},
                                        Case{{Green(_5)}, ESuit::Green}, Case{{Red(_7), Green(_7)}, ESuit::Green}}) {
        SCOPED_TRACE(played.back().Key());
        CardList hand = played;
        // The spare card keeps the hand from running empty, which would end the round.
        hand.push_back(Blue(_3));
        Start({.hand = hand});
        Service<AppState>().stepManual = true;  // The opponents' plays would recolour it too.
        const Ref<PlayOrderRing> ring = Scene::Current().FindActive<BattleController>()->ring;
        ASSERT_EQ(ring->image->GetSprite().Key(), "table/ring_Red");
        for (const Card& card : played) TapCard(card);
        // A single card is played by its tap, whereas several are staged and need confirming.
        if (played.size() > 1) game.Tap(Confirm());
        bool faded = false;
        for (int frame = 0; frame < 180; ++frame) {  // The flight, and a whole change of colour after it.
            game.Step();
            // The ring rests at an alpha of 0.8, so anything below 0.7 means a fade is running. It
            // has to be sampled on every frame, because the final alpha is the same with or
            // without a change of colour.
            faded |= ring->image->GetColor().a < 0.7F;
        }
        EXPECT_EQ(Top(), played.back());
        EXPECT_EQ(ring->image->GetSprite().Key(), fmt::format("table/ring_{}", EnumName(shown)));
        EXPECT_FLOAT_EQ(ring->image->GetColor().a, 0.8F);
        EXPECT_EQ(faded, shown != ESuit::Red);
        game.Quit();
    }
}

TEST_F(TurnTest, SingleSteppingReleasesOneComputerTurnAtATime) {
    Start({.hand = {Red(_Flip), Green(_2), Blue(_3)}});
    Service<AppState>().stepManual = true;
    TapCard(Red(_Flip));
    // The Flip turns the order round, so the seat after the human is _3 and then _2. Each pass
    // first shows that 15 seconds do not move the held seat, and only then releases it.
    for (const EUnit held : {EUnit::_3, EUnit::_2}) {
        game.Advance(15);
        EXPECT_EQ(State(), ERoundState::Step);
        EXPECT_EQ(Round().CurrentUnit(), held);
        SendEvent<BattleControllerEvents::ManualStep>();
    }
}

}  // namespace
}  // namespace Main

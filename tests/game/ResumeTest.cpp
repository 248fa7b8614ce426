/*
 * Saves battles at chosen points, launches the game again from the store, and checks that play
 * goes on as if it had never stopped. ExpectRelaunchToChangeNothing does this by playing on from
 * one save twice, without a break and after a relaunch, and comparing the two outcomes. Other
 * tests damage single stored values before the launch and check how much of the battle and the
 * progress survives. ResumeEverywhereTest records the stores of one long stretch of play and
 * resumes from each. In all of them the store has to be in place before the launch.
 */
#include <nlohmann/json.hpp>

#include "app/service/AppState.h"
#include "battle/BattleController.h"
#include "battle/PlayOrderRing.h"
#include "devtools/StoredValues.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "progress/model/IExpInfo.h"
#include "progress/model/IStatisticInfo.h"
#include "progress/popup/ExpCollectUIForm.h"
#include "progress/popup/FinalUIForm.h"
#include "progress/popup/GameRuleUIForm.h"
#include "rules/round/IBattleInfo.h"
#include "rules/round/IBattleRuleInfo.h"
#include "support/BattleTest.h"

namespace Main {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ResumeTest : public BattleTest {
protected:
    /// Whatever a deal, a draw, a play or a settlement changes.
    static std::string Outcome() {
        // Both piles and the hands are written out card by card, so a card lost, doubled or drawn
        // in another order changes the text. It is dumped with line breaks, which lets a failed
        // comparison show the lines that differ.
        auto& piles = *GetModel<IPileInfo>();
        Json outcome{{"seat", Round().CurrentUnit()},
                     {"order", Round().PlayOrder()},
                     {"env", Round().CurrentEnv()},
                     {"top", Top().Key()},
                     {"drawPile", piles.DrawPile()->S()},
                     {"waiting", piles.WaitingPile()->S()},
                     {"totals", GetModel<IRoundInfo>()->PreScore()->S()},
                     {"round", GetModel<IBattleInfo>()->CurrentRound().Get()},
                     {"exp", {GetModel<IExpInfo>()->CurrentLevel(), GetModel<IExpInfo>()->CurrentExp().Get()}}};
        // The first push_back turns the missing "hands" into an array, which then follows the
        // order of the seats in UnitExt::All.
        for (const EUnit unit : UnitExt::All) outcome["hands"].push_back(piles.Hand(unit).ToString());
        return outcome.dump(1);
    }

    /// Saves as a popup would. From there the battle must come to the same `end` after a relaunch as without one.
    void ExpectRelaunchToChangeNothing(const std::function<bool()>& end) {
        SCOPED_TRACE("saved in " + EnumName(State()));
        Save();
        // Taken before the battle plays on, because later saves would overwrite the store.
        const Preferences::Values saved = Service<Preferences>().Snapshot();
        // Without it a computer seat would not wait at Step, and the two runs could be compared at
        // different points.
        Service<AppState>().stepManual = true;
        ASSERT_TRUE(game.AdvanceUntil(end));
        const std::string expected = Outcome();

        game.Quit();
        // Comes after Quit, so that nothing the first run stored since the snapshot is left for
        // the relaunch.
        OverwriteStore(saved);
        game.Launch();
        Service<BattleWatch>();
        Service<AppState>().stepManual = true;
        // IsRunning is asked first, so that a state taken from the store cannot meet the end
        // condition before the battle runs. The game stays in this resumed battle, and callers may
        // go on from there.
        ASSERT_TRUE(game.AdvanceUntil([&] { return IsRunning() && end(); }));
        EXPECT_EQ(Outcome(), expected);
    }

    /// A computer seat is held at the start of its turn.
    static bool NextTurn() { return State() == ERoundState::Step; }
    static Ref<ExpCollectUIForm> ResultPopup() { return UIManager::Instance().TryGetUIForm<ExpCollectUIForm>(); }
};

// Saves once while the cards are dealt and once while the first card is turned up, and plays both
// on to the first turn. A second deal or flip would change the piles and the hands in the outcome.
TEST_F(ResumeTest, ADealAndItsFirstCardAreNotRepeated) {
    for (const ERoundState state : {ERoundState::Deal, ERoundState::Flip}) {
        // Makes the launch begin a new battle, also in the second pass, which would otherwise find
        // the battle of the first in the store.
        Service<Preferences>().SetString("BattleInfoImpl.InitBattleType", "New");
        LaunchAsVeteran();
        AwaitState(state);
        ExpectRelaunchToChangeNothing(NextTurn);
        game.Quit();
    }
}

TEST_F(ResumeTest, ASaveBeforeTheDealIsDealtAndOneInTheShuffleStartsTheRoundAgain) {
    for (const ERoundState state : {ERoundState::Shuffle, ERoundState::Deal}) {
        Service<Preferences>().SetString("BattleInfoImpl.InitBattleType", "New");
        LaunchAsVeteran();
        AwaitState(ERoundState::Shuffle);
        // A mark for the battle: 77 on seat 2 is there after the relaunch only if the saved battle
        // was taken up and not replaced by a new one.
        GetModel<IRoundInfo>()->PreScore()->Set(2, 77);
        Save();
        AwaitState(state);
        game.Relaunch();
        AwaitState(ERoundState::Flip);
        // Seven cards each show that the deal was made in full and made once, whichever state the
        // relaunch cut into.
        for (const EUnit unit : UnitExt::All) EXPECT_EQ(Hand(unit).size(), 7U);
        EXPECT_THAT(GetModel<IRoundInfo>()->PreScore()->ToArray(), ElementsAre(0, 0, 77, 0));
        game.Quit();
    }
}

TEST_F(ResumeTest, AHeldStepSkipsNoSeatAndAComputerTurnIsNotRepeated) {
    // Seat 1 holds only Orange: it plays on the first card, and draws on the second.
    for (const auto& [card, state] :
         {std::pair(Orange(_5), ERoundState::Play), std::pair(Red(_9), ERoundState::Draw)}) {
        Start({.hand = {card, Green(_2), Blue(_3)}, .nextDraws = {Blue(_8)}});
        Service<AppState>().stepManual = true;
        TapCard(card);
        AwaitNextSeat();
        // The state is Step already, so this checks the held turn itself: a relaunch that passed
        // over the seat would show another one in the outcome.
        ExpectRelaunchToChangeNothing(NextTurn);

        // Lets the held seat make its move. The next save then falls in the middle of that move,
        // and the end is the turn of the seat after it.
        SendEvent<BattleControllerEvents::ManualStep>();
        ASSERT_EQ(State(), state);
        ExpectRelaunchToChangeNothing(NextTurn);
        game.Quit();
    }
}

TEST_F(ResumeTest, AForcedDrawLosesNoCardWhereverItIsCut) {
    // With the first card in the air, in the reshuffle, and with all four waiting to join the hand.
    const std::vector<std::function<bool()>> moments{[] { return true; }, [] { return Staged().size() == 2; },
                                                     [] { return Round().CurrentEnv().drawNum == 0; }};
    for (const auto& moment : moments) {
        // Four cards are due but the draw pile has only two, so the draw has to reshuffle halfway.
        // This gives the second moment, with two cards staged.
        Start({.hand = {Green(_2)}, .top = Red(_Plus2), .drawPileSize = 2, .pendingDraw = 4});
        game.Tap(RobotPlayer::DrawPilePoint());
        ASSERT_TRUE(game.AdvanceUntil(moment));
        ASSERT_EQ(State(), ERoundState::Draw);
        ExpectRelaunchToChangeNothing(NextTurn);
        // One card held and four drawn make five, however far the draw had come when it was saved.
        EXPECT_EQ(Hand().size(), 5U);
        game.Quit();
    }
}

// Saves in the play itself and again when the turn is over. The first card turns the direction and
// leaves one card in hand, which brings the penalty for not calling.
TEST_F(ResumeTest, APlayItsEffectAndItsPenaltyAreNotRepeated) {
    for (const ERoundState state : {ERoundState::Play, ERoundState::TurnOver}) {
        Start({.hand = {Red(_Flip), Green(_2)}, .rules = "tttfff"});
        GetModel<IRoundInfo>()->ManipulateDrawCount().Set(3);  // The penalty comes off the top of the pile.
        GetModel<IBattleRuleInfo>()->NoCallPenalty().Set(ENoCallPenalty::_2);
        TapCard(Red(_Flip));
        AwaitState(state);
        ExpectRelaunchToChangeNothing(NextTurn);
        // Two cards less the one played, plus a penalty of two. A penalty taken twice would make
        // five.
        EXPECT_EQ(Hand().size(), 3U);
        // With the direction turned, seat 3 follows the human. An effect applied twice would turn
        // it back and lead to seat 1.
        EXPECT_EQ(Round().CurrentUnit(), EUnit::_3);
        game.Quit();
    }
}

// Relaunches one turn three times: with a card staged, with a draw under way, and with the drawn
// card on offer. The first staged card goes back to the hand, while the drawn one is offered again
// before it joins the hand.
TEST_F(ResumeTest, StagedAndDrawnCardsReturnToTheHand) {
    Start({.hand = {Red(_7), Green(_7)}, .nextDraws = {Red(_8)}});
    GetModel<IRoundInfo>()->ManipulateDrawCount().Set(3);
    TapCard(Red(_7));
    Save();
    game.Relaunch();
    AwaitChoice();
    // The tapped card was staged when the game was saved, and has to be back in the hand, neither
    // played nor lost.
    EXPECT_THAT(Hand(), ElementsAre(Red(_7), Green(_7)));

    game.Tap(RobotPlayer::DrawPilePoint());
    Save();
    game.Relaunch();
    AwaitChoice();
    EXPECT_THAT(Staged(), ElementsAre(Red(_8))) << "a card that was being drawn is still offered";

    Save();
    game.Relaunch();
    Service<BattleWatch>();
    AwaitNextSeat();
    // The drawn card has joined the hand in its sorted place, between the two cards that were
    // there before.
    EXPECT_THAT(Hand(), ElementsAre(Red(_7), Red(_8), Green(_7)));
}

// The save falls after the card is played but before its colour is chosen. The robot has to answer
// the choice again, or the game would not come to the next turn.
TEST_F(ResumeTest, AnOpenColourChoiceIsAskedAgain) {
    Start({.hand = {Black(_CustomSuit), Green(_2), Blue(_3)}});
    TapCard(Black(_CustomSuit));
    AwaitState(ERoundState::TurnOver);
    Save();
    game.Relaunch();
    Service<AppState>().stepManual = true;
    robot.PlayUntil(NextTurn);
    // The card itself is black, so the leader has a colour only once the choice has been made.
    EXPECT_TRUE(SuitExt::IsColor(Round().CurrentLeader().Suit));
    EXPECT_EQ(Round().CurrentUnit(), EUnit::_1);
}

// Relaunches at three stages of the settlement and expects the same totals, experience and popup
// each time. A settlement made again would add the points of the round twice.
TEST_F(ResumeTest, ARoundIsSettledOnceAndShowsItsTrueResult) {
    enum class ESaved { BeforeSettling, WhileCounting, AfterGathering };
    for (const ESaved saved : {ESaved::BeforeSettling, ESaved::WhileCounting, ESaved::AfterGathering}) {
        Start({.hand = {Red(_1)}});
        GetModel<IRoundInfo>()->PreScore()->SetValue({5, 6, 7, 8});
        TapCard(Red(_1));
        AwaitState(ERoundState::RoundOver);
        // For BeforeSettling this test makes no save of its own, so the relaunch goes by what the
        // game last stored by itself.
        if (saved == ESaved::WhileCounting) Save();
        // The popup alone is not enough: the cards of seat 1 must be gone too, so that both runs
        // are compared after the gathering.
        const auto isGathered = [] { return ResultPopup() && Hand(EUnit::_1).empty(); };
        ASSERT_TRUE(game.AdvanceUntil(isGathered));
        if (saved == ESaved::AfterGathering) Save();
        const std::string expected = Outcome();
        // Copied now, because the popup does not outlive the relaunch.
        const auto expChange = ResultPopup()->expChange;
        const int exp = ResultPopup()->expItem.exp;

        game.Relaunch();
        ASSERT_TRUE(game.AdvanceUntil(isGathered));
        EXPECT_EQ(Outcome(), expected);
        // The round's points, the totals before it and the totals after it: 5 + 0 = 5, 6 + 16 =
        // 22, 7 + 16 = 23 and 8 + 16 = 24. Counted twice, seat 1 would have 38.
        EXPECT_EQ(ResultPopup()->roundOverInfo, (RoundOverInfo{{{0, 16, 16, 16}}, {{5, 6, 7, 8}}, {{5, 22, 23, 24}}}));
        EXPECT_EQ(ResultPopup()->expChange, expChange);
        EXPECT_EQ(ResultPopup()->expItem.exp, exp);
        // Another round shows that the battle can go on from the popup that was brought back.
        robot.PlayRounds(1);
        game.Quit();
    }
}

TEST_F(ResumeTest, AFinishedBattleShowsItsRankingAgainAndCountsOnce) {
    Start({.hand = {Red(_1)}});
    // The totals set the ranking: 199 keeps seat 1 last, and the human's 50 stays behind the 7 and
    // 8 of seats 2 and 3, as the lowest total ranks first.
    GetModel<IRoundInfo>()->PreScore()->SetValue({50, 199, 7, 8});
    TapCard(Red(_1));
    robot.PlayRounds(1);
    ASSERT_EQ(State(), ERoundState::BattleOver);
    Round().SetRecord();  // As the save on entering the state leaves it.
    Save();
    game.Relaunch();
    ASSERT_TRUE(game.AdvanceUntil([] { return UIManager::Instance().HasUIForm<FinalUIForm>(); }));
    game.Advance(1);
    EXPECT_THAT(UIManager::Instance().TryGetUIForm<FinalUIForm>()->rankUnit,
                ElementsAre(EUnit::_2, EUnit::_3, EUnit::_0, EUnit::_1));
    robot.PlayBattles(1);
    // The end of the battle was reached on both sides of the relaunch, but must be counted once.
    EXPECT_EQ(GetModel<IStatisticInfo>()->TotalGame().Get(), 1);
}

// Each damage makes the saved battle contradict itself or leaves it unreadable. The battle is then
// given up as a whole, while the statistics, which do not belong to it, are kept.
TEST_F(ResumeTest, ASaveThatCannotBeTrueGivesWayToANewBattleAndKeepsTheProgress) {
    const std::vector<std::pair<std::string, std::string>> damages{
        {"PileInfoImpl.WaitingPile", R"([{"Deck":0,"Suit":0,"Value":1}])"},
        {"PileInfoImpl.WaitingPile", R"([{"Deck":3,"Suit":0,"Value":1}])"},
        {"PileInfoImpl.PlayerPile", "[]"},
        {"RoundInfoImpl.CurrentPlayer", "_7"},
        {"BattleJournal.Draw", "{"},
        {"BattleJournal.Draw", R"({"cards":[],"forced":true})"}};
    for (const auto& [key, text] : damages) {
        SCOPED_TRACE(key + " = " + text);
        // Store only writes the battle and does not launch it, which leaves room to damage it
        // before the game reads it.
        Store({.hand = {Red(_1)}, .top = Red(_Plus2), .pendingDraw = 2, .rules = "tttfff"});
        // The win count stands for the progress and must survive. The totals belong to the battle
        // and must go with it.
        OverwriteStore({{key, text}, {"StatisticInfoImpl.WinGame", 9}, {"RoundInfoImpl.PreScore", "[1,2,3,4]"}});
        game.Launch();
        AwaitState(ERoundState::Flip);
        EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("The saved battle is dropped: ")));
        EXPECT_EQ(Hand().size(), 7U);
        EXPECT_EQ(Round().CurrentEnv().drawNum, 0);
        // Zeros and not 1 to 4: the totals were readable, but are dropped with their battle.
        EXPECT_THAT(GetModel<IRoundInfo>()->PreScore()->ToArray(), testing::Each(0));
        EXPECT_EQ(GetModel<IStatisticInfo>()->WinGame().Get(), 9);
        EXPECT_TRUE(Round().NeedCallOne());
        game.Quit();
    }
}

// The opposite of a dropped battle: one stored value is replaced, and the hand, the pending draw
// and the totals stay as they were.
TEST_F(ResumeTest, AValueLostBesideASavedBattleCostsThatValueAlone) {
    // Each of these, taken at its default, opened the first launch's pages, started a new battle or dropped this one.
    const std::vector<std::pair<std::string, Preferences::Value>> damages{
        {"AppInfoImpl.IsFirstAppLaunch", "Bogus"},  {"AppInfoImpl.IsFirstAppLaunch", "None"},
        {"BattleInfoImpl.InitBattleType", "Bogus"}, {"BattleInfoImpl.CurrentRound", 0},
        {"RoundInfoImpl.RoundTimes", -5.F},         {"RoundInfoImpl.NoCallOneCount", -1},
        {"RoundInfoImpl.ManipulateDrawCount", -1}};
    for (const auto& [key, value] : damages) {
        // A stored value may be an integer, a real number or a text, so it has to be visited to be
        // printed.
        SCOPED_TRACE(key + " = " + std::visit([](const auto& shown) { return fmt::format("{}", shown); }, value));
        Store({.hand = {Red(_7), Green(_2)}, .top = Red(_Plus2), .pendingDraw = 2});
        OverwriteStore({{key, value}, {"RoundInfoImpl.PreScore", "[1,2,3,4]"}});
        game.Launch();
        AwaitChoice();
        EXPECT_FALSE(UIManager::Instance().HasUIForm<GameRuleUIForm>());
        EXPECT_THAT(Hand(), testing::UnorderedElementsAre(Red(_7), Green(_2)));
        EXPECT_EQ(Round().CurrentEnv().drawNum, 2);
        // Writes the resumed battle back, so that the checks below read what the game now holds
        // and not what the test put there.
        Save();
        const auto& stored = Service<Preferences>();
        EXPECT_EQ(stored.GetString("RoundInfoImpl.PreScore"), "[1,2,3,4]");
        EXPECT_EQ(stored.GetString("RoundInfoImpl.CurrentState"), "Dispatcher");
        EXPECT_EQ(stored.GetString("BattleInfoImpl.InitBattleType"), "Record");
        EXPECT_EQ(stored.GetString("AppInfoImpl.IsFirstAppLaunch"), "False");
        // Each also holds for an empty list, so a damaged value may be replaced with or without an
        // error, but no other error may be logged.
        EXPECT_THAT(TakeErrors(), testing::Each(HasSubstr("The stored " + key + " is replaced by its default")));
        game.Quit();
    }
}

TEST_F(ResumeTest, ALostTargetGivesWayToTheLowestThatNoSavedTotalHasReached) {
    // Reaching a target counts as passing it: with a highest total of 250 the target becomes 300,
    // but with exactly 300 it becomes 500.
    for (const auto& [totals, target] : {std::pair{"[1,2,3,4]", EWinTarget::_200},
                                         {"[10,250,30,40]", EWinTarget::_300},
                                         {"[10,20,300,40]", EWinTarget::_500}}) {
        SCOPED_TRACE(totals);
        Store({.hand = {Red(_7), Green(_2)}});
        OverwriteStore({{"RuleInfoImpl.WinValue", "Bogus"}, {"RoundInfoImpl.PreScore", totals}});
        game.Launch();
        AwaitChoice();
        EXPECT_EQ(GetModel<IBattleRuleInfo>()->WinValue().Get(), target);
        EXPECT_THAT(Hand(), testing::UnorderedElementsAre(Red(_7), Green(_2)));
        EXPECT_THAT(TakeErrors(),
                    testing::Each(HasSubstr("The stored RuleInfoImpl.WinValue is replaced by its default")));
        game.Quit();
    }
}

// Here the battle is kept and only its round is lost: new hands are dealt and the pending draw is
// gone, while the totals and the opponents stay.
TEST_F(ResumeTest, ARoundStateThatNamesNoStateStartsANewRoundOfTheSameBattle) {
    for (const char* state : {"14", "-2", "Over", "Bogus"}) {
        SCOPED_TRACE(state);
        Store({.hand = {Red(_1)}, .top = Red(_Plus2), .pendingDraw = 2});
        OverwriteStore({{"RoundInfoImpl.CurrentState", state}, {"RoundInfoImpl.PreScore", "[1,2,3,4]"}});
        // Read before the launch, to be compared with what the game saves after it. A new battle
        // in place of this one could have other opponents.
        const std::string opponents = Service<Preferences>().GetString("UnitInfoImpl.PlayingUnit");
        game.Launch();
        AwaitState(ERoundState::Flip);
        EXPECT_EQ(Hand().size(), 7U);
        EXPECT_EQ(Round().CurrentEnv().drawNum, 0);
        EXPECT_THAT(GetModel<IRoundInfo>()->PreScore()->ToArray(), ElementsAre(1, 2, 3, 4));
        Save();
        EXPECT_EQ(Service<Preferences>().GetString("UnitInfoImpl.PlayingUnit"), opponents);
        game.Quit();
    }
}

TEST_F(ResumeTest, TheRingShowsTheSavedColourAndDirectionOnlyDuringTurns) {
    const auto ringAsResumed = [this] {
        // The ring is looked at only once the state machine has entered a state. EXPECT is used
        // because the ASSERT macros cannot stand in a function that returns a value.
        EXPECT_TRUE(game.AdvanceUntil([] { return BattleControllerStateMachine::Instance().Current() != nullptr; }));
        return Scene::Current().FindActive<BattleController>()->ring;
    };
    for (const ERoundState state :
         {ERoundState::Step, ERoundState::Dispatcher, ERoundState::Draw, ERoundState::DrawPlay, ERoundState::Pass,
          ERoundState::Play, ERoundState::TurnOver}) {
        SCOPED_TRACE(EnumName(state));
        Store({.hand = {Green(_2), Blue(_3)}, .top = Orange(_5)});
        std::string env = Service<Preferences>().GetString("GameEnvInfoImpl.CurrentEnv");
        // The pattern is 13 characters long, so exactly the field and its 0 are replaced. If the
        // text were not found, replace would throw and the test would fail.
        env.replace(env.find(R"("clockwise":0)"), 13, R"("clockwise":1)");
        OverwriteStore({{"RoundInfoImpl.CurrentState", EnumName(state)}, {"GameEnvInfoImpl.CurrentEnv", env}});
        game.Launch();
        const auto ring = ringAsResumed();
        EXPECT_FLOAT_EQ(ring->image->GetColor().a, 0.8F);
        // The colour is that of the top card, which was set to Orange above.
        EXPECT_EQ(ring->image->GetSprite().Key(), "table/ring_Orange");
        // The ring is mirrored for the turned direction, so a relaunch that forgot the direction
        // would leave the scale positive.
        EXPECT_EQ(ring->image->Owner().LocalScale().x, -1);
        game.Quit();
    }

    for (const ERoundState state : {ERoundState::Deal, ERoundState::Flip, ERoundState::RoundOver}) {
        SCOPED_TRACE(EnumName(state));
        // The end of a round is reached by playing the only card, the other two states by starting
        // a new battle.
        if (state == ERoundState::RoundOver) {
            Start({.hand = {Red(_1)}});
            TapCard(Red(_1));
        } else {
            Service<Preferences>().SetString("BattleInfoImpl.InitBattleType", "New");
            LaunchAsVeteran();
        }
        AwaitState(state);
        Save();
        game.Relaunch();
        // Outside the turns the ring is there but wholly transparent.
        EXPECT_EQ(ringAsResumed()->image->GetColor().a, 0);
        game.Quit();
    }
}

// The noted draw names the top card, which lies on the table as well. The same card in two places
// cannot be true, so the battle is dropped and a new one is dealt.
TEST_F(ResumeTest, ADrawOfACardThatLiesElsewhereIsDropped) {
    Start({.hand = {Green(_2)}});
    game.Tap(RobotPlayer::DrawPilePoint());
    ASSERT_EQ(State(), ERoundState::Draw);
    BattleJournal().Note(DrawUnderWay{{Top()}});
    Save();
    game.Relaunch();
    AwaitState(ERoundState::Flip);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("being drawn is there twice")));
}

/// Plays once without a break, keeping every different store that a save wrote or that a popup could have written at
/// the end of a frame. Then it launches from each, and compares the next landmark with that of the unbroken game.
class ResumeEverywhereTest : public ResumeTest {
protected:
    /// The game as a turn begins, or as a round ends and is yet to be settled.
    struct Landmark {
        // Compared for every moment, since no choice of the robot before the next landmark may
        // change what has been counted.
        std::string books;
        std::string table;
    };

    struct Moment {
        Preferences::Values store;
        // An index into the unbroken landmarks. It equals their number when the store was noted,
        // so it points to the first one that came later.
        std::size_t nextLandmark;
        /// The human has a move to make first, and the robot may not make the same one again.
        bool beforeChoice;
        std::string name;
    };

    /// What is counted once for each round or battle.
    static std::string Books() {
        auto& statistics = *GetModel<IStatisticInfo>();
        return fmt::format("totals {}, round {}, level {} + {}; {} rounds, {} battles, {} won, {} points",
                           GetModel<IRoundInfo>()->PreScore()->S(), GetModel<IBattleInfo>()->CurrentRound().Get(),
                           GetModel<IExpInfo>()->CurrentLevel(), GetModel<IExpInfo>()->CurrentExp().Get(),
                           statistics.TotalRound().Get(), statistics.TotalGame().Get(), statistics.WinGame().Get(),
                           statistics.TotalScore().Get());
    }

    // Hands count by their size alone, so two tables with different cards but equal sizes have the
    // same text.
    static std::string Table() {
        std::string table = fmt::format("seat {}, {}, {} to draw, hands of", Round().CurrentUnit(), Round().PlayOrder(),
                                        Round().CurrentEnv().drawNum);
        for (const EUnit unit : UnitExt::All) table += fmt::format(" {}", Hand(unit).size());
        return table;
    }

    // The handlers last as long as the owner and write into the list by reference, so the list has
    // to outlive the owner.
    static void NoteLandmarks(const Object& owner, std::vector<Landmark>& landmarks) {
        const auto note = [&landmarks] { landmarks.push_back({Books(), Table()}); };
        RegisterEvent<BattleControllerEvents::StepStart>(owner, [note](const auto&) { note(); });
        GetModel<IRoundInfo>()->CurrentState().Register(owner, [note](ERoundState state) {
            if (state == ERoundState::RoundOver) note();
        });
    }

    void NoteMoment(Preferences::Values store) {
        // Compares with the latest store only: frames in which nothing changes add no moment, but
        // a store that comes back later is kept again.
        if (!moments.empty() && moments.back().store == store) return;
        // In Play the human has already chosen, so the rest of that turn must come out the same,
        // and its table can be compared.
        const bool beforeChoice = RoundStateExt::IsTurnState(State()) && State() != ERoundState::Play &&
                                  Round().CurrentUnit() == UnitExt::Human;
        moments.push_back(
            {std::move(store), unbroken.size(), beforeChoice,
             fmt::format("saved in frame {}, in {} of seat {}", Time::FrameCount(), State(), Round().CurrentUnit())});
    }

    void RecordToNextBattle() {
        const Object recording;
        NoteLandmarks(recording, unbroken);
        Service<Preferences>().saved.Connect(recording, [this] { NoteMoment(Service<Preferences>().Snapshot()); });
        // At the end of each frame this notes what a save would write, without saving, so that the
        // game being recorded is not disturbed.
        Runtime::Current().On(EPhase::Destruction).Connect(recording, [this] {
            NoteMoment(GetUtility<IPersistenceUtility>()->PreviewSave());
        });
        robot.PlayBattles(1);
        // One more turn in the next battle gives the stores written between the two battles a
        // landmark to be compared with.
        robot.PlayTurns(1);
        // Stores noted after the last landmark have nothing to be compared with, and their index
        // would lie past the end of the list.
        std::erase_if(moments, [this](const Moment& moment) { return moment.nextLandmark == unbroken.size(); });
    }

    void ExpectEveryMomentToResume() {
        constexpr float HastyFrameSeconds = 0.2F;
        // Set only after the recording, so the resumed games also run at another frame length than
        // the recorded one.
        game.SetFrameSeconds(HastyFrameSeconds);
        ASSERT_FALSE(moments.empty()) << "no store was recorded to resume from";
        for (const Moment& moment : moments) {
            SCOPED_TRACE(moment.name);
            game.QuitAndForget();
            OverwriteStore(moment.store);
            game.Launch();
            std::vector<Landmark> resumed;
            // Declared after the list, so it is destroyed first and no handler is left to write
            // into a list that is gone.
            const Object watching;
            NoteLandmarks(watching, resumed);
            robot.PlayUntil([&] { return !resumed.empty(); });

            // If the robot stops without a landmark, at throws and the test fails, where an index
            // would read past the end.
            EXPECT_EQ(resumed.at(0).books, unbroken[moment.nextLandmark].books);
            // The robot may choose another move than in the unbroken game, and then seat,
            // direction and hands may rightly differ.
            if (!moment.beforeChoice) EXPECT_EQ(resumed.at(0).table, unbroken[moment.nextLandmark].table);
            EXPECT_THAT(TakeErrors(), testing::IsEmpty());
            TakeMessages();
        }
        fmt::print("Resumed from {} stores, across {} turns and round ends\n", moments.size(), unbroken.size());
    }

    std::vector<Landmark> unbroken;
    std::vector<Moment> moments;
};

TEST_F(ResumeEverywhereTest, FromTheLastTurnsOfABattleIntoTheNext) {
    // Both cards can always be played, so the round is short.
    Start({.hand = {Black(_Plus4), Black(_CustomSuit)}, .rules = "tttttt"});
    GetModel<IBattleRuleInfo>()->NoCallPenalty().Set(ENoCallPenalty::_0);
    // One point short of 200 on each seat, so that the points of this short round can end the
    // battle and the recording soon reaches the next one.
    GetModel<IRoundInfo>()->PreScore()->SetValue({199, 199, 199, 199});
    RecordToNextBattle();
    ExpectEveryMomentToResume();
}

// A long run: docs/reliability.md says how to start it.
TEST_F(ResumeEverywhereTest, DISABLED_ThroughAWholeBattle) {
    const auto seed = static_cast<std::uint32_t>(testing::UnitTest::GetInstance()->random_seed());
    // Puts the seed into the message of a failure, so that it is known which run failed.
    SCOPED_TRACE(fmt::format("--gtest_random_seed={}", seed));
    LaunchAsVeteran("tttttt");
    // Seeded after the launch, so that the sequence starts here, whatever the launch itself has
    // drawn.
    Random::Seed(seed);
    ASSERT_TRUE(game.AdvanceUntil(IsRunning));
    RecordToNextBattle();
    ExpectEveryMomentToResume();
}

}  // namespace
}  // namespace Main

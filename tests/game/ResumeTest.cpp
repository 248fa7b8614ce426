#include <nlohmann/json.hpp>

#include "app/service/AppState.h"
#include "progress/model/IExpInfo.h"
#include "progress/model/IStatisticInfo.h"
#include "progress/popup/ExpCollectUIForm.h"
#include "progress/popup/FinalUIForm.h"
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
        for (const EUnit unit : UnitExt::All) outcome["hands"].push_back(piles.Hand(unit).ToString());
        return outcome.dump(1);
    }

    /// Saves as a popup would. From there the battle must come to the same `end` after a relaunch as without one.
    void ExpectRelaunchToChangeNothing(const std::function<bool()>& end) {
        SCOPED_TRACE("saved in " + EnumName(State()));
        Save();
        const Preferences::Values saved = Service<Preferences>().Snapshot();
        Service<AppState>().stepManual = true;
        ASSERT_TRUE(game.AdvanceUntil(end));
        const std::string expected = Outcome();

        game.Quit();
        Overwrite(saved);
        game.Launch();
        Service<BattleWatch>();
        Service<AppState>().stepManual = true;
        ASSERT_TRUE(game.AdvanceUntil([&] { return IsRunning() && end(); }));
        EXPECT_EQ(Outcome(), expected);
    }

    static void Overwrite(const Preferences::Values& values) {
        auto& store = Service<Preferences>();
        for (const auto& [key, value] : values) {
            if (const auto* number = std::get_if<std::int32_t>(&value)) store.SetInt(key, *number);
            if (const auto* text = std::get_if<std::string>(&value)) store.SetString(key, *text);
        }
    }

    /// A computer seat is held at the start of its turn.
    static bool NextTurn() { return State() == ERoundState::Step; }
    static Ref<ExpCollectUIForm> ResultPopup() { return UIManager::Instance().TryGetUIForm<ExpCollectUIForm>(); }
};

TEST_F(ResumeTest, ADealAndItsFirstCardAreNotRepeated) {
    for (const ERoundState state : {ERoundState::Deal, ERoundState::Flip}) {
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
        GetModel<IRoundInfo>()->PreScore()->Set(2, 77);
        Save();
        AwaitState(state);
        game.Relaunch();
        AwaitState(ERoundState::Flip);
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
        ExpectRelaunchToChangeNothing(NextTurn);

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
        Start({.hand = {Green(_2)}, .top = Red(_Plus2), .drawPileSize = 2, .pendingDraw = 4});
        game.Tap(RobotPlayer::DrawPilePoint());
        ASSERT_TRUE(game.AdvanceUntil(moment));
        ASSERT_EQ(State(), ERoundState::Draw);
        ExpectRelaunchToChangeNothing(NextTurn);
        EXPECT_EQ(Hand().size(), 5U);
        game.Quit();
    }
}

TEST_F(ResumeTest, APlayItsEffectAndItsPenaltyAreNotRepeated) {
    for (const ERoundState state : {ERoundState::Play, ERoundState::TurnOver}) {
        Start({.hand = {Red(_Flip), Green(_2)}, .rules = "tttfff"});
        GetModel<IRoundInfo>()->ManipulateDrawCount().Set(3);  // The penalty comes off the top of the pile.
        GetModel<IBattleRuleInfo>()->NoCallPenalty().Set(ENoCallPenalty::_2);
        TapCard(Red(_Flip));
        AwaitState(state);
        ExpectRelaunchToChangeNothing(NextTurn);
        EXPECT_EQ(Hand().size(), 3U);
        EXPECT_EQ(Round().CurrentUnit(), EUnit::_3);
        game.Quit();
    }
}

TEST_F(ResumeTest, StagedAndDrawnCardsReturnToTheHand) {
    Start({.hand = {Red(_7), Green(_7)}, .nextDraws = {Red(_8)}});
    GetModel<IRoundInfo>()->ManipulateDrawCount().Set(3);
    TapCard(Red(_7));
    Save();
    game.Relaunch();
    AwaitChoice();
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
    EXPECT_THAT(Hand(), ElementsAre(Red(_7), Red(_8), Green(_7)));
}

TEST_F(ResumeTest, AnOpenColourChoiceIsAskedAgain) {
    Start({.hand = {Black(_CustomSuit), Green(_2), Blue(_3)}});
    TapCard(Black(_CustomSuit));
    AwaitState(ERoundState::TurnOver);
    Save();
    game.Relaunch();
    Service<AppState>().stepManual = true;
    robot.PlayUntil(NextTurn);
    EXPECT_TRUE(SuitExt::IsColor(Round().CurrentLeader().Suit));
    EXPECT_EQ(Round().CurrentUnit(), EUnit::_1);
}

TEST_F(ResumeTest, ARoundIsSettledOnceAndShowsItsTrueResult) {
    enum class ESaved { BeforeSettling, WhileCounting, AfterGathering };
    for (const ESaved saved : {ESaved::BeforeSettling, ESaved::WhileCounting, ESaved::AfterGathering}) {
        Start({.hand = {Red(_1)}});
        GetModel<IRoundInfo>()->PreScore()->SetValue({5, 6, 7, 8});
        TapCard(Red(_1));
        AwaitState(ERoundState::RoundOver);
        if (saved == ESaved::WhileCounting) Save();
        const auto isGathered = [] { return ResultPopup() && Hand(EUnit::_1).empty(); };
        ASSERT_TRUE(game.AdvanceUntil(isGathered));
        if (saved == ESaved::AfterGathering) Save();
        const std::string expected = Outcome();
        const auto expChange = ResultPopup()->expChange;
        const int exp = ResultPopup()->expItem.exp;

        game.Relaunch();
        ASSERT_TRUE(game.AdvanceUntil(isGathered));
        EXPECT_EQ(Outcome(), expected);
        EXPECT_EQ(ResultPopup()->roundOverInfo, (RoundOverInfo{{{0, 16, 16, 16}}, {{5, 6, 7, 8}}, {{5, 22, 23, 24}}}));
        EXPECT_EQ(ResultPopup()->expChange, expChange);
        EXPECT_EQ(ResultPopup()->expItem.exp, exp);
        robot.PlayRounds(1);
        game.Quit();
    }
}

TEST_F(ResumeTest, AFinishedBattleShowsItsRankingAgainAndCountsOnce) {
    Start({.hand = {Red(_1)}});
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
    EXPECT_EQ(GetModel<IStatisticInfo>()->TotalGame().Get(), 1);
}

TEST_F(ResumeTest, ASaveThatCannotBeTrueGivesWayToANewBattleAndKeepsTheProgress) {
    const std::vector<std::pair<std::string, std::string>> damages{
        {"PileInfoImpl.WaitingPile", R"([{"Deck":0,"Suit":0,"Value":1}])"},
        {"PileInfoImpl.WaitingPile", R"([{"Deck":3,"Suit":0,"Value":1}])"},
        {"PileInfoImpl.PlayerPile", "[]"},
        {"RoundInfoImpl.CurrentPlayer", "_7"},
        {"RoundInfoImpl.CurrentState", "14"},
        {"BattleJournal.Draw", "{"},
        {"BattleJournal.Draw", R"({"cards":[],"forced":true})"}};
    for (const auto& [key, text] : damages) {
        SCOPED_TRACE(key + " = " + text);
        Store({.hand = {Red(_1)}, .top = Red(_Plus2), .pendingDraw = 2, .rules = "tttfff"});
        Overwrite({{key, text}, {"StatisticInfoImpl.WinGame", 9}, {"RoundInfoImpl.PreScore", "[1,2,3,4]"}});
        game.Launch();
        AwaitState(ERoundState::Flip);
        EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("The saved battle is dropped: ")));
        EXPECT_EQ(Hand().size(), 7U);
        EXPECT_EQ(Round().CurrentEnv().drawNum, 0);
        EXPECT_THAT(GetModel<IRoundInfo>()->PreScore()->ToArray(), testing::Each(0));
        EXPECT_EQ(GetModel<IStatisticInfo>()->WinGame().Get(), 9);
        EXPECT_TRUE(Round().NeedCallOne());
        game.Quit();
    }
}

}  // namespace
}  // namespace Main

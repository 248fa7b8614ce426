/*
 * Covers a round from the choice of dealer to the final statistics: which cards are legal, what a
 * play does to the environment, whose turn comes next and how hands are scored. Most tests lay out
 * a table and a hand, call one part of the round system and compare the resulting state. The
 * environment carries the rules' memory between turns, such as pending draws and passes, the
 * direction and the current colour, so the order of the cards put on the table matters.
 */
#include "engine/core/Delay.h"
#include "rules/round/RoundViews.h"
#include "support/RulesTest.h"

namespace Main {
namespace {

using enum EUnit;
using RoundSystemTest = RulesTest;

TEST_F(RoundSystemTest, WhatMayBePlayedDependsOnTheLeaderAndOnWhatIsPending) {
    SetHand(_1, "R_1 R_Plus2 G_5 BU_Plus2 BU_Pass BK_Plus4 BK_CustomSuit BK_Punch");
    for (const auto& [rules, table, valid] : {
             // The first letter lets plus cards answer a pending draw, and the sixth lets BK_Punch
             // do so. A Plus2 cannot answer a Plus4, but a punch laid on G_Plus2 keeps the lower
             // level, so the Plus2 cards stay valid. A pending pass leaves no valid card at all.
             std::tuple{"ffffff", "R_5", "R_1 R_Plus2 G_5 BK_Plus4 BK_CustomSuit BK_Punch"},
             {"tttttt", "BK_CustomSuit'", "BK_Plus4 BK_CustomSuit BK_Punch"},
             {"tttttt", "R_Pass", ""},
             {"tfffff", "G_Plus2", "R_Plus2 BU_Plus2 BK_Plus4"},
             {"tfffft", "G_Plus2 BK_Plus4'", "BK_Plus4 BK_Punch"},
             {"tfffft", "G_Plus2 BK_Punch'", "R_Plus2 BU_Plus2 BK_Plus4 BK_Punch"},
             {"ffffft", "G_Plus2", "BK_Punch"},
             {"ffffff", "G_Plus2", ""},
         }) {
        SetRules(rules);
        SetTable(table);
        EXPECT_EQ(Names(Round().Going_Dispatcher().GetValidCards(_1)), valid) << rules << " on " << table;
    }

    // The last row left G_Plus2 with its draw pending. Once that is settled, the card is an
    // ordinary leader, matched by green, by value or by a colourless card.
    EnvSystem().ReduceForcePass();
    EXPECT_EQ(Names(Round().Going_Dispatcher().GetValidCards(_1)),
              "R_Plus2 G_5 BU_Plus2 BK_Plus4 BK_CustomSuit BK_Punch");
}

TEST_F(RoundSystemTest, DiscardAllCardsTakeTheirColoursAndOtherCardsTheirValue) {
    SetHand(_1, "R_7 R_SD G_7 G_SD BU_1 BU_DD_BR BK_Plus4 BK_Plus4' BK_Punch");
    for (const auto& [rules, main, followers] : {
             // The second letter allows followers of the same value, but R_SD still takes red R_7
             // and not G_SD. BU_DD_BR needs no such rule: it takes both its colours, blue before
             // red, although the hand lists red first.
             std::tuple{"ftffff", "G_7", "R_7"},
             {"ffffff", "G_7", ""},
             {"ftffff", "BK_Plus4'", "BK_Plus4"},
             {"ftffff", "R_SD", "R_7"},
             {"ffffff", "BU_DD_BR", "BU_1 R_7 R_SD"},
         }) {
        SetRules(rules);
        EXPECT_EQ(Names(Round().Going_Dispatcher().GetFollowable(_1, OneCard(main))), followers) << main;
    }
}

TEST_F(RoundSystemTest, EachPlayLeavesItsEffectsInTheEnvironment) {
    using enum ECardValue;
    constexpr auto reversed = EPlayOrder::Anticlockwise;
    for (auto [table, play, expected] : {
             // Plus cards add up: 2 + 2 + 2 gives 6, and 2 + 4 + 4 gives 10. Two flips restore the
             // direction but still report a change. The Plus2 and the flip that R_SD takes along
             // have no effect. Two punches on R_Plus2 turn the direction once and leave its draw
             // of 2 pending.
             std::tuple{"R_1", "R_7 G_7", GameEnv{.plusLevel = _None}},
             {"R_1", "R_SD R_Plus2 R_Flip", {.plusLevel = _None}},
             {"R_1", "R_Pass G_Pass BU_Pass", {.plusLevel = _None, .passNum = 3}},
             {"R_1", "R_Flip", {.plusLevel = _None, .clockwise = reversed, .clockwiseChange = true}},
             {"R_1", "R_Flip G_Flip", {.plusLevel = _None, .clockwiseChange = true}},
             {"R_Plus2", "G_Plus2 BU_Plus2", {.plusLevel = _Plus2, .passNum = 1, .drawNum = 6}},
             {"R_Plus2", "BK_Plus4 BK_Plus4'", {.plusLevel = _Plus4, .passNum = 1, .drawNum = 10, .customSuit = true}},
             {"R_1", "BK_Punch", {.plusLevel = _None, .customSuit = true}},
             {"R_Plus2",
              "BK_Punch BK_Punch'",
              {.plusLevel = _Plus2,
               .passNum = 1,
               .drawNum = 2,
               .clockwise = reversed,
               .clockwiseChange = true,
               .customSuit = true,
               .effectPunch = true}},
         }) {
        SetTable(table);
        EXPECT_TRUE(GetSystem<ISkillSystem>()->DoSkill(PlayOf(play)).IsCompleted());
        // Colour and value come from the card that the next player must follow. The previous
        // colour keeps its default, which holds because each table here is red.
        expected.curSuit = PlayOf(play).CardToFollow().Suit;
        expected.curValue = PlayOf(play).CardToFollow().Value;
        EXPECT_EQ(Json(Env()), Json(expected)) << play;
    }
}

TEST_F(RoundSystemTest, ThePreviousColourIsTheLastRealOne) {
    SetTable("BU_1 BK_CustomSuit BK_Plus4");
    EXPECT_EQ(Env().preSuit, ESuit::Blue);
    // Choosing a colour changes the current one alone. Green becomes the previous colour when the
    // next card arrives.
    EnvSystem().SetSuit(ESuit::Green);
    EXPECT_EQ(Env().preSuit, ESuit::Blue);
    EnvSystem().UpdateCard(OneCard("BK_Punch"));
    EXPECT_EQ(Env().preSuit, ESuit::Green);
}

TEST_F(RoundSystemTest, APlayIsRecordedWithTheTableThatItFound) {
    Round().Prepare().SetOrigin(OneCard("G_3'"));
    const GameEnv before = Env();
    SetHand(_0, "G_7 BU_7 R_1");
    // One card is staged and the other is still in the hand, so the play has to collect from both
    // places.
    Piles().UpdatePlayerPile({.Main = OneCard("G_7")});

    EXPECT_EQ(Round().Going_Play().PlayCards(PlayOf("G_7 BU_7"), _0), OneCard("G_3'"));
    EXPECT_EQ(Hand(_0), "R_1");
    EXPECT_TRUE(Piles().GetWaitingCards().empty());
    EXPECT_EQ(Piles().LastDiscardInfo(), (DiscardInfo{OneCard("BU_7"), _0, before}));
    EXPECT_EQ(Stored("AIInfoImpl.SuitPlayedCount"), "[0,0,1,1,0]");
}

TEST_F(RoundSystemTest, TheDealRotatesClockwiseAcrossBattlesWhateverTheDirection) {
    Rules().InitialPlayOrder().Set(EPlayOrder::Anticlockwise);
    // The dealer moves up one seat per battle, while the first player sits one seat before the
    // dealer because play runs anticlockwise. The rows depend on their order, since each battle
    // starts from the dealer of the one before.
    for (const auto& [dealer, first] : {std::pair{_0, _3}, {_1, _0}, {_2, _1}, {_3, _2}, {_0, _3}}) {
        Round().Prepare().NewGamePrepare();
        Round().Prepare().SelectDealer();
        Round().Going_Step().Step();
        EXPECT_EQ(RoundInfo().Dealer().Get(), dealer);
        EXPECT_EQ(Round().Main().CurrentUnit(), first);
        Round().Settle().BattleOverClear();
    }
}

TEST_F(RoundSystemTest, OneIsOfferedWhenAPlayCanLeaveOneCard) {
    SetRules("tttttt");
    SetTable("R_Pass'");
    EnvSystem().ReduceForcePass();
    RoundInfo().CurrentPlayer().Set(_0);
    for (const auto& [hand, staged, expected] : {
             // On a red table R_1 can take G_1 and BU_1 along and leave BU_2. Three Pass cards go
             // together, but a fourth cannot join them, so that hand of five never comes down to
             // one. R_DD_RG clears red and green and leaves BU_3, whereas R_SD leaves two cards.
             // With cards staged, what remains in the hand decides.
             std::tuple{"R_1 G_2", "", true},
             {"R_1", "", false},
             {"G_1 G_2", "", false},
             {"R_1 G_1 BU_1 BU_2", "", true},
             {"R_Pass O_Pass G_Pass G_2", "", true},
             {"R_Pass O_Pass G_Pass BU_Pass G_2", "", false},
             {"R_DD_RG R_1 G_2 BU_3", "", true},
             {"R_SD R_1 G_2 BU_3", "", false},
             {"R_1 G_2", "R_1", true},
             {"R_SD R_1 G_2", "R_SD R_1", true},
             {"R_1 G_2 G_3", "R_1", false},
         }) {
        Piles().Clear();
        SetHand(_0, hand);
        if (*staged) Piles().UpdatePlayerPile(PlayOf(staged).ToPlayable());
        EXPECT_EQ(Round().Main().CanRestOneCheck(), expected) << hand << " with " << staged;
    }
}

TEST_F(RoundSystemTest, SettlingScoresTheHandsAndSecondPlaceCountsAsAWin) {
    RoundInfo().PreScore()->SetValue({40, 0, 10, 33});
    SetHand(_1, "R_Pass G_SD");
    SetHand(_2, "R_0");
    SetHand(_3, "R_7 BK_Plus4");
    // R_Pass and G_SD cost 20 each, R_0 costs nothing, and R_7 with BK_Plus4 makes 7 + 50 = 57.
    // The third array adds these to the earlier totals, and the ranking goes by it, lowest first,
    // with seat 0 ahead in the tie at 40.
    EXPECT_EQ(Round().Settle().RoundOver(), (RoundOverInfo{{{0, 40, 0, 57}}, {{40, 0, 10, 33}}, {{40, 40, 10, 90}}}));
    EXPECT_EQ(Round().Main().FinalRank(), (std::array{_2, _0, _1, _3}));

    const auto record = [] {
        auto& all = Statistics();
        return std::array{all.TotalGame().Get(),
                          all.WinGame().Get(),
                          all.CurrentWinningStreak().Get(),
                          all.LongestWinningStreak().Get(),
                          all.CurrentLosingStreak().Get(),
                          all.TotalScore().Get(),
                          all.MinimumScore().Get()};
    };
    Round().Main().GameOverStatistic();
    EXPECT_EQ(record(), (std::array{1, 1, 1, 1, 0, 40, 40}));
    EXPECT_EQ(Statistics().MaxRounds().Get(), 1) << "one round was played";

    RoundInfo().PreScore()->SetValue({50, 40, 10, 90});
    Round().Main().GameOverStatistic();
    // With 50 points the human is third, behind 10 and 40: the winning streak ends while the
    // longest one stays. The total becomes 40 + 50 = 90, and the minimum remains 40.
    EXPECT_EQ(record(), (std::array{2, 1, 0, 1, 1, 90, 40}));
}

TEST_F(RoundSystemTest, TheRoundTimerRunsOnRealTime) {
    Advance(1);
    Round().Main().ClearRoundTime();
    Time::SetScale(0);
    for (int i = 0; i < 2; ++i) {
        Advance(1);
        Round().Main().ArchiveRoundTime();
    }
    // The second before the clearing does not count, and each archiving adds just the time since
    // the last one: 1 + 1, not 1 + 2.
    EXPECT_NEAR(RoundInfo().RoundTimes().Get(), 2, 0.01);
}

struct FakeViews : System, IRoundTable, IGestureInterrupter {
    // The delay keeps the end of the round waiting, which gives the test a moment in which to
    // cancel it.
    Task<> SetAllCardsVisible(bool, bool) override { co_await Delay(300ms); }
    Task<> RoundOverCollectCards() override {
        collected = GetModel<IPileInfo>()->DrawPile()->Count();
        return {};
    }
    void Interrupt() override { ++interrupts; }

    int collected = 0;
    int interrupts = 0;
};

TEST_F(RoundSystemTest, TheViewsHearOfTheHumansTurnAndOfTheRoundsEnd) {
    LaunchWith({},
               [](Architecture& app) { app.RegisterSystem<FakeViews, FakeViews, IRoundTable, IGestureInterrupter>(); });
    FakeViews& views = *GetSystem<FakeViews>();
    Round().Prepare().SelectDealer();
    // Seat 0 deals, so the turn passes seats 1, 2 and 3 and reaches the human on the fourth step.
    for (const int interrupts : {0, 0, 0, 1}) {
        Round().Going_Step().Step();
        EXPECT_EQ(views.interrupts, interrupts);
    }

    SetHand(_1, "R_1");
    Round().Settle().RoundOverHideAllCards().Forget();
    views.Tasks().Cancel();
    Advance(1);
    EXPECT_EQ(Hand(_1), "R_1") << "a cancelled table must not clear the next battle's piles";

    Round().Settle().RoundOverHideAllCards().Forget();
    Advance(1);
    EXPECT_EQ(Hand(_1), "");
    // The count is taken inside the view's call, so the whole deck must be back in the draw pile
    // before the view is asked to collect.
    EXPECT_EQ(views.collected, 108);
}

}  // namespace
}  // namespace Main

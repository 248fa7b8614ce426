/*
 * Checks what a saved battle looks like in the store and what happens when it is damaged. The
 * fixture builds a tiny battle and keeps a copy of its store; tests alter one or two keys of that
 * copy, launch on it and ask `FindFault` and the battle type for the verdict. Damage to cards,
 * scores or turns makes the battle one to drop, whereas an unknown round state or a lost battle
 * flag is made good from what else is there.
 */
#include "rules/round/SavedBattle.h"
#include "support/RulesTest.h"

namespace Main {
namespace {

using testing::HasSubstr;
using testing::Optional;

class SavedBattleTest : public RulesTest {
protected:
    /// The human's turn, with one card in each pile.
    SavedBattleTest() {
        SetDrawPile(Cards("R_1"));
        SetHand(EUnit::_0, "O_2");
        SetHand(EUnit::_1, "G_3");
        SetHand(EUnit::_2, "G_4");
        SetHand(EUnit::_3, "BK_Punch");
        Round().Prepare().SelectDealer();
        Round().Prepare().SetOrigin(OneCard("BU_5'"));
        Round().Main().SetRecord();
        Round().Main().SetState(ERoundState::Dispatcher);
        RoundInfo().PreScore()->Set(1, 57);
        Statistics().TotalRound().Set(12);
        // Must come last, since it is the snapshot that the tests launch on.
        saved = Store();
    }

    /// Launches on the saved battle with `from` replaced by `to` under one key; all of it when `from` is empty.
    void LaunchDamaged(const std::string& key, const std::string& from, const std::string& to) {
        auto values = saved;
        // A key that was never stored is added as an empty text. A `from` that does not occur
        // makes `replace` throw, so a row that no longer matches the stored form cannot pass
        // unnoticed.
        auto& text = std::get<std::string>(values.try_emplace(key, "").first->second);
        text = from.empty() ? to : text.replace(text.find(from), from.size(), to);
        LaunchWith(values);
    }

    Preferences::Values saved;
};

TEST_F(SavedBattleTest, KeysKeepTheirStoredForms) {
    const std::string cleared =
        R"({"preSuit":0,"curSuit":0,"curValue":0,"plusLevel":0,"passNum":0,"drawNum":0,)"
        R"("clockwise":0,"clockwiseChange":false,"customSuit":false,"isOneCalled":false,"effectPunch":false})";
    EXPECT_EQ(Stored("PileInfoImpl.DiscardPile"),
              R"({"card":{"Deck":1,"Suit":3,"Value":5,"Id":100092},"discardUnit":-1,"preEnv":)" + cleared + "}");
    // Each hand is itself a JSON text within the outer array, hence the escaped quotes. Inside it
    // stand five lists, one for each suit: orange O_2 is in the second and green G_3 in the third.
    EXPECT_THAT(Stored("PileInfoImpl.PlayerPile"),
                testing::StartsWith(R"(["[[],[{\"Deck\":0,\"Suit\":1,\"Value\":2,\"Id\":31}],[],[],[]]","[[],[],[{)"));
    EXPECT_THAT(Stored("AIInfoImpl.UnitUnknownSuit"),
                testing::StartsWith(R"([{"Red":0,"Orange":0,"Green":0,"Blue":0},{)"));
    EXPECT_EQ(Stored("AIInfoImpl.SuitTotalCount"), "[0,0,0,0,0]");
    EXPECT_EQ(Stored("RoundInfoImpl.PreScore"), "[0,57,0,0]");
    EXPECT_EQ(Stored("RoundInfoImpl.Dealer"), "_0");
    EXPECT_EQ(Stored("BattleInfoImpl.InitBattleType"), "Record");
}

TEST_F(SavedBattleTest, AFreshInstallationHasTheBasicRulesAndNothingToResume) {
    LaunchWith({});
    EXPECT_EQ(SavedBattle::FindFault(), std::nullopt);
    EXPECT_EQ(Round().Main().InitType(), EInitBattleType::New);
    EXPECT_EQ(Round().Main().AllRoundCards().size(), 108);
    EXPECT_TRUE(Rules().AllowPlusAccumulate().Get() && Rules().AllowSameValue().Get());
    EXPECT_FALSE(Round().Main().NeedCallOne());
    EXPECT_EQ(GetSystem<IBattleSystem>()->TargetScore(), 200);
}

TEST_F(SavedBattleTest, ABattleThatCannotBeTrueIsFoundOutAndDropped) {
    LaunchWith(saved);
    // The undamaged battle must pass, or the faults found below would prove nothing about the
    // damage.
    ASSERT_EQ(SavedBattle::FindFault(), std::nullopt);

    for (const auto& [key, from, to, reason] : {
             // The first row turns R_1 into the G_3 that seat 1 holds. Others give a hand six suit
             // lists or put a red card into the orange list. Suit 9 does not exist, while 4 does
             // but is no colour to play on. The fixture places just six cards, which passes during
             // a turn, when discards lie in no pile; in the state Deal the missing ones are a
             // fault.
             std::tuple{"PileInfoImpl.DrawPile", R"("Suit":0,"Value":1)", R"("Suit":2,"Value":3)",
                        "0_Green_3 is there twice"},
             {"PileInfoImpl.DrawPile", R"("Deck":0)", R"("Deck":2)", "DrawPile"},
             {"PileInfoImpl.DrawPile", R"("Value":1)", R"("Value":26)", "DrawPile"},
             {"PileInfoImpl.DrawPile", "", "", "DrawPile"},
             {"PileInfoImpl.WaitingPile", "", "null", "WaitingPile"},
             {"PileInfoImpl.PlayerPile", "", R"(["","",""])", "PlayerPile"},
             {"PileInfoImpl.PlayerPile", "", R"(["[[],[],[],[],[],[]]","","",""])", "PlayerPile"},
             {"PileInfoImpl.PlayerPile", R"(\"Suit\":1)", R"(\"Suit\":0)", "PlayerPile"},
             {"PileInfoImpl.PlayerPile", "", R"(["","","",""])", "holds no card"},
             {"PileInfoImpl.DiscardPile", "", "", "discard pile is empty"},
             {"PileInfoImpl.DiscardPile", R"("discardUnit":-1)", R"("discardUnit":4)", "DiscardPile"},
             {"RoundInfoImpl.CurrentPlayer", "", "7", "CurrentPlayer"},
             {"RoundInfoImpl.CurrentPlayer", "", "None", "nobody's turn"},
             {"RoundInfoImpl.CurrentState", "", "Deal", "is in no pile"},
             {"RoundInfoImpl.CurrentOrder", "", "2", "CurrentOrder"},
             {"RoundInfoImpl.PreScore", "57", "2147483647", "PreScore"},
             {"GameEnvInfoImpl.CurrentEnv", R"("curSuit":3)", R"("curSuit":9)", "CurrentEnv"},
             {"GameEnvInfoImpl.CurrentEnv", R"("curSuit":3)", R"("curSuit":4)", "no colour"},
             {"GameEnvInfoImpl.CurrentEnv", R"("drawNum":0)", R"("drawNum":-2)", "CurrentEnv"},
             {"AIInfoImpl.SuitPlayedCount", "", "[0]", "SuitPlayedCount"},
             {"AIInfoImpl.UnitUnknownSuit", "", "{", "UnitUnknownSuit"},
         }) {
        SCOPED_TRACE(fmt::format("{}: {}", key, to));
        LaunchDamaged(key, from, to);
        EXPECT_THAT(SavedBattle::FindFault(), Optional(HasSubstr(reason)));
        // Empties the log of what the damaged launch reported, so that the check at the end sees
        // just the errors of the launch after the drop.
        TakeErrors();

        SavedBattle::Drop();
        LaunchWith(Store());
        EXPECT_EQ(Round().Main().InitType(), EInitBattleType::New);
        EXPECT_TRUE(PileInfo().PlacedCards().empty());
        EXPECT_EQ(Stored("RoundInfoImpl.PreScore"), "[0,0,0,0]");
        // Dropping the battle must not touch the player's statistics.
        EXPECT_EQ(Statistics().TotalRound().Get(), 12);
        EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << "the damage outlived the drop";
    }
}

// The battle then goes on with a new round, which the controller starts.
TEST_F(SavedBattleTest, ARoundStateThatIsNoneOfOursKeepsTheBattle) {
    // The state alone is unusable here. The battle flag is intact, so the battle counts as
    // restored and the scores survive.
    for (const char* state : {"Over", "Bogus", "", "14"}) {
        SCOPED_TRACE(state);
        LaunchDamaged("RoundInfoImpl.CurrentState", "", state);
        EXPECT_EQ(SavedBattle::FindFault(), std::nullopt);
        EXPECT_EQ(Round().Main().InitType(), EInitBattleType::Record);
        EXPECT_THAT(RoundInfo().PreScore()->ToArray(), testing::ElementsAre(0, 57, 0, 0));
    }
}

TEST_F(SavedBattleTest, ALostBattleFlagGoesByTheRoundSavedBesideIt) {
    using enum EInitBattleType;
    // A battle is flagged from its first shuffle until it has ended.
    for (const auto& [state, flag] : {std::pair{"Shuffle", Record},
                                      {"6", Record},
                                      {"RoundOver", Record},
                                      {"Prepare", New},
                                      {"BattleOver", New},
                                      {"Bogus", New}}) {
        // With the flag unreadable, the saved state decides. States may be stored by name or by
        // number, so "6" counts as one within a running battle. An unknown state gives no hint of
        // a battle and leads to a new one, unlike in the test above, where the flag could still be
        // read.
        SCOPED_TRACE(state);
        auto values = saved;
        values["RoundInfoImpl.CurrentState"] = state;
        values["BattleInfoImpl.InitBattleType"] = "Bogus";
        LaunchWith(values);
        EXPECT_EQ(Round().Main().InitType(), flag);
        EXPECT_EQ(GetModel<IBattleInfo>()->IsRestored(), flag == Record);
        // The flag was worked out again, so it is not reported as lost, though the log still names
        // its key.
        EXPECT_EQ(GetModel<IBattleInfo>()->LostKey(), std::nullopt);
        EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("BattleInfoImpl.InitBattleType")));
    }
}

}  // namespace
}  // namespace Main

/*
 * Starts new battles while an old one is in mid-course, and checks that nothing of the old one is
 * seen or acts in the new. Each test brings a battle to some point and sends the event through
 * StartNewGame. ExpectAFreshBattle then runs the game on and judges the states entered, the hands,
 * the environment and the popups. The parameterised test also compares what the table draws with
 * what it draws after a quiet start.
 */
#include "app/service/AppState.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "progress/popup/ExpCollectUIForm.h"
#include "rules/round/IBattleInfo.h"
#include "support/BattleTest.h"
#include "table/card/ViewCard.h"
#include "table/middle/BattleMiddleUIForm.h"

namespace Main {
namespace {

class NewGameTest : public BattleTest {
protected:
    /// As the rules popup does it, with the game held.
    static void StartNewGame() {
        Time::SetScale(0);
        SendEvent(BattleControllerEvents::StartNewGame{true});
    }

    /// Holds the new battle at its first turn, for longer than any wait of the old one, and looks it over.
    void ExpectAFreshBattle() {
        Service<AppState>().stepManual = true;
        std::vector<ERoundState> entered;
        const auto recording = GetModel<IRoundInfo>()->CurrentState().Register([&](ERoundState state) {
            // Prepare is left out, so the list starts at Shuffle. The whole list is compared, so a
            // second start or a late step of the old battle would show as an extra state.
            if (state != ERoundState::Prepare) entered.push_back(state);
        });
        game.Advance(12);

        using enum ERoundState;
        std::vector expected{Shuffle, SelectDealer, Deal, Flip, Step};
        // Manual stepping holds a computer seat at Step, while the human's turn goes on to
        // Dispatcher.
        if (Round().CurrentUnit() == UnitExt::Human) expected.push_back(Dispatcher);
        EXPECT_EQ(entered, expected);
        for (const EUnit unit : UnitExt::All) EXPECT_EQ(Hand(unit).size(), 7U);
        // A default environment but for its leader, so a draw or a direction left from the old
        // battle makes the two differ.
        GameEnv untouched;
        untouched.SetLeader(Top());
        EXPECT_EQ(Round().CurrentEnv(), untouched);
        EXPECT_EQ(Round().PlayOrder(), EPlayOrder::Clockwise);
        EXPECT_EQ(GetModel<IBattleInfo>()->CurrentRound().Get(), 1);
        EXPECT_EQ(BattleWatch::FindCardFault(), std::nullopt);
        EXPECT_FALSE(UIManager::Instance().HasUIForm<ExpCollectUIForm>());
        EXPECT_TRUE(TopElement("NewGame").Get<Button>()->IsInteractable());
    }

    /// What the table and the top form draw, apart from the cards.
    static std::set<std::string> Scenery() {
        std::set<std::string> paths;
        CollectShown(UIManager::Instance().TryGetUIForm<BattleMiddleUIForm>()->Owner(), paths);
        CollectShown(UIManager::Instance().TryGetUIForm<BattleTopUIForm>()->Owner(), paths);
        return paths;
    }

    // A hidden object or a card ends the walk for its whole subtree, while an undrawn graphic does
    // not keep its children out. Only paths are gathered, so a changed colour or position makes no
    // difference.
    static void CollectShown(const SceneObject& object, std::set<std::string>& paths) {
        const auto* group = object.Get<CanvasGroup>();
        const bool hidden = !object.IsActiveSelf() || object.LocalScale().x == 0 || (group && group->GetAlpha() == 0);
        if (hidden || object.Get<ViewCard>()) return;
        if (const auto* graphic = object.Get<Graphic>();
            graphic && graphic->IsActiveAndEnabled() && graphic->IsVisible()) {
            paths.insert(object.Path());
        }
        for (const auto* child : object.Children()) CollectShown(*child, paths);
    }
};

struct Interruption {
    const char* name;
    CardList hand;
    /// From the tap on the hand's first card.
    float seconds;
};

// Google Test finds this by the argument's type, and PrintToStringParamName makes the test's name
// of it, so names must be unique and hold only letters, digits and underscores.
void PrintTo(const Interruption& interruption, std::ostream* out) {
    *out << interruption.name;
}

class InterruptedBattleTest : public NewGameTest, public testing::WithParamInterface<Interruption> {
public:
    static std::vector<Interruption> Cases() {
        // Two more cards keep the hand from running out when the first is played. The cases with a
        // single card end the round instead.
        const auto with = [](Card card) { return CardList{card, Green(_8), Blue(_9)}; };
        return {{"CardInFlight", with(Red(_1)), 0.2F},
                {"Skip", with(Red(_Pass)), 1},
                {"Flip", with(Red(_Flip)), 0.8F},
                {"PlusBanner", with(Red(_Plus2)), 1},
                {"PlusCounter", with(Red(_Plus2)), 3},
                {"ForcedDraw", with(Red(_Plus2)), 5.5F},
                {"ColourWheel", with(Black(_Plus4)), 1},
                {"OnePenalty", {Red(_1), Green(_8)}, 0.9F},
                {"Staged", {Red(_7), Green(_7), Blue(_9)}, 0.2F},
                {"ScoreCount", {Red(_1)}, 2.4F},
                {"Gathering", {Red(_1)}, 4}};
    }
};

TEST_P(InterruptedBattleTest, LeavesNothingBehind) {
    // First what a new battle looks like after a quiet table, with the same dealer.
    Start({.hand = GetParam().hand, .rules = "tttfff"});
    StartNewGame();
    ExpectAFreshBattle();
    const auto cleanTable = Scenery();
    game.Quit();
    // The sceneries can be compared only if both runs have the same dealer, so the stored one is
    // reset between them.
    Service<Preferences>().SetString("RoundInfoImpl.Dealer", "None");

    Start({.hand = GetParam().hand, .rules = "tttfff"});
    game.Tap(PointOn(GetParam().hand.front()));
    game.Advance(GetParam().seconds);
    StartNewGame();
    ExpectAFreshBattle();
    EXPECT_EQ(Scenery(), cleanTable);
}

INSTANTIATE_TEST_SUITE_P(, InterruptedBattleTest, testing::ValuesIn(InterruptedBattleTest::Cases()),
                         testing::PrintToStringParamName());

TEST_F(NewGameTest, ANewGameDuringTheTeardownOrTheDealStartsOneBattle) {
    Start({.hand = {Red(_1)}});
    // The waits differ, so each restart cuts into the one before it at another age.
    for (const float seconds : {0.1F, 0.5F, 1.F, 1.4F, 2.F}) {
        StartNewGame();
        game.Advance(seconds);
    }
    StartNewGame();
    ExpectAFreshBattle();
}

TEST_F(NewGameTest, AKillInMidTeardownLeavesNoDrawOrDirectionToInherit) {
    Start({.hand = {Black(_Punch), Green(_2)}, .top = Red(_Plus2), .pendingDraw = 2, .rules = "ttffft"});
    TapCard(Black(_Punch));
    ASSERT_EQ(Round().CurrentEnv().clockwise, EPlayOrder::Anticlockwise);
    StartNewGame();
    // The relaunch comes one step into the teardown. A pending draw or a turned direction that got
    // through it would fail the comparison of environments.
    game.Step();
    game.Relaunch();
    ExpectAFreshBattle();
}

}  // namespace
}  // namespace Main

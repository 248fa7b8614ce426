/*
 * Plays whole rounds and battles without any views and checks after each step that a save made at
 * that moment would be accepted. `PlayBattle` repeats `PlayRound`, which opens a round, takes
 * turns until a hand is empty and settles the scores. `Enter` sets the next state and does the
 * checking; while the rules stay fixed it also compares all cards with the deck. For that, the
 * fixture keeps its own list of buried discards, which each play and reshuffle must update.
 */
#include <bitset>

#include "engine/core/Random.h"
#include "rules/definition/GameUtils.h"
#include "rules/round/SavedBattle.h"
#include "support/RulesTest.h"

namespace Main {
namespace {

using enum ERoundState;

/// Runs the engine's phases in the order of the battle's states. The human plays legal cards at random.
class WholeBattleTest : public RulesTest {
protected:
    void PlayBattle() {
        Round().Settle().BattleOverClear();
        Piles().RoundOverClear();
        int rounds = 0;
        while (!HasFailure() &&
               std::ranges::max(RoundInfo().PreScore()->Items()) < GetSystem<IBattleSystem>()->TargetScore()) {
            PlayRound();
            ++rounds;
        }
        Round().Main().GameOverStatistic();
        Enter(BattleOver);
        EXPECT_GE(Statistics().MaxRounds().Get(), rounds);
    }

    void PlayRound() {
        OpenRound();
        constexpr int turnLimit = 3000;
        for (int turns = 1; !TakeTurn() && !HasFailure(); ++turns)
            ASSERT_LT(turns, turnLimit) << "the round never ends";
        Enter(RoundOver);
        const RoundOverInfo scores = Round().Settle().RoundOver();
        // The round ends on the turn of the player whose hand ran out, so that player has nothing
        // to pay for.
        EXPECT_EQ(scores.roundScore.score[UnitExt::Index(Round().Main().CurrentUnit())], 0);
        Round().Settle().RoundOverHideAllCards().Forget();
        // By now all cards are back in the draw pile, and a list left standing would make the next
        // check count them twice.
        discarded.clear();
        Enter(RoundOver);
        Round().Main().RoundOverStatistic();
        Round().Settle().RoundOverClear();
    }

    void OpenRound() {
        Enter(Prepare);
        Round().Prepare().NewGamePrepare();
        Round().Main().SetRecord();
        Piles().ShuffleDraw();
        Enter(Shuffle);
        Round().Prepare().SelectDealer();
        Enter(Deal);
        GetSystem<IManipulateSystem>()->ManipulateBeforeDeal();
        Piles().Deal();
        for (const EUnit unit : UnitExt::All) AI().DrawAIInfoUpdate(unit, DealtHandSize);
        Enter(Deal);
        // Starts the table with a number card, so the first player faces no pending draw or pass.
        Round().Prepare().SetOrigin(Piles().FlipOne(true));
        Enter(Flip);
    }

    /// Gives whether the turn ended the round.
    bool TakeTurn() {
        Round().Going_Step().Step();
        Enter(Dispatcher);
        const EUnit unit = Round().Main().CurrentUnit();
        // A pass with cards to draw is not simply served: the player may still answer with a valid
        // card and otherwise draws in `DrawFor`.
        if (Env().drawNum <= 0 && Round().Going_Dispatcher().IsForcePass()) {
            EnvSystem().ReduceForcePass();
        } else if (Round().Going_Dispatcher().HasValidCard(unit)) {
            MakePlay(unit, unit == UnitExt::Human ? StageAtRandom() : AI().DecideToPlay(unit));
        } else {
            DrawFor(unit);
        }
        RoundInfo().CurrentState().Set(TurnOver);
        // An empty hand ends the round before `CloseTurn`, so a colourless last card asks for no
        // colour.
        if (Piles().GetPlayerCardNum(unit) == 0) return true;
        CloseTurn(unit);
        return false;
    }

    /// Enters a state, in which a save may fall.
    void Enter(ERoundState state) {
        Round().Main().SetState(state);
        EXPECT_EQ(SavedBattle::FindFault(), std::nullopt);
        // The deck depends on the rules, so the cards can be compared with it just while the rules
        // do not change.
        if (!rulesAreFixed) return;
        CardList cards = PileInfo().PlacedCards();
        cards.insert(cards.end(), discarded.begin(), discarded.end());
        CardList deck = Round().Main().AllRoundCards();
        const auto byId = [](CardList& list) { std::sort(list.data(), list.data() + list.size(), IDSorter); };
        byId(cards);
        byId(deck);
        EXPECT_EQ(cards, deck) << "a card is lost or doubled";
    }

    bool rulesAreFixed = true;
    int reshuffles = 0;

private:
    static CardPlayInfo StageAtRandom() {
        const CardList valid = Round().Going_Dispatcher().GetValidCards(UnitExt::Human);
        // Needs a valid card to exist, which `TakeTurn` has checked. The size is the upper bound
        // of the range and is itself never drawn.
        CardPlayableInfo selection{.Main = valid[Random::Range(0, static_cast<int>(valid.size()))]};
        GameUtils::UpdatePlayableInfo(selection, UnitExt::Human);
        if (Random::Value() < 0.5F) selection.AllFollowableToFollowed();
        Piles().UpdatePlayerPile(selection);
        EXPECT_EQ(SavedBattle::FindFault(), std::nullopt);
        return selection.ToPlayInfo();
    }

    void MakePlay(EUnit unit, const CardPlayInfo& play) {
        if (unit != UnitExt::Human) {
            EXPECT_THAT(Round().Going_Dispatcher().GetValidCards(unit), testing::Contains(play.Main));
            EXPECT_THAT(play.Follow, testing::IsSubsetOf(Round().Going_Dispatcher().GetFollowable(unit, play.Main)));
        }
        // The play returns the card it covers, and of its own cards all but the new top go under
        // as well. Playing G_7 and BU_7 on G_3' buries G_3' and G_7, and BU_7 stays on top.
        discarded.push_back(Round().Going_Play().PlayCards(play, unit));
        std::ranges::remove_copy(play.PlayedCards(), std::back_inserter(discarded), play.CardToFollow());
        AI().PlayCardAIInfoUpdate(unit, play.PlayCount());
        GetSystem<ISkillSystem>()->DoSkill(play).Forget();
        Enter(Play);
    }

    CardList Take(int num, EUnit unit) {
        const DrawCardInfo draw = Round().Going_Draw().DrawCardsInfo(num, unit);
        if (draw.reshuffle) {
            // A reshuffle brings the buried discards back into play, so they must leave this list.
            discarded.clear();
            ++reshuffles;
        }
        EXPECT_EQ(SavedBattle::FindFault(), std::nullopt) << "with cards in flight";
        for (const Card& card : draw.GetCards()) Round().Going_Draw().ApplyDrawCard(card, unit);
        AI().DrawAIInfoUpdate(unit, draw.DrawCounts());
        Piles().BackFollowToHand();
        return draw.GetCards();
    }

    void DrawFor(EUnit unit) {
        const int forced = Env().drawNum;
        if (forced == 0) AI().ColorDrawAIInfoUpdate(unit, Env().curSuit);
        // A player without a valid card draws one; a pending draw of 6 takes 6.
        const CardList drawn = Take(std::max(forced, 1), unit);
        EnvSystem().ReduceForcePass();
        Enter(Draw);
        // A forced draw ends the turn. The test for an empty draw must precede `front()`, since an
        // exhausted deck may give no card.
        if (forced > 0 || drawn.empty() || !drawn.front().Follows(Env().GetLeader())) return;
        CardPlayableInfo selection{.Main = drawn.front()};
        GameUtils::UpdatePlayableInfo(selection, unit);
        MakePlay(unit, selection.ToPlayInfo());
    }

    void CloseTurn(EUnit unit) {
        if (Env().customSuit) {
            const ESuit suit = AI().DecideCustomSuit(unit);
            AI().ChangeSuitAIInfoUpdate(unit, Env().preSuit, suit);
            EnvSystem().SetSuit(suit);
            // Without this, the next turn would choose a colour again although no new card asked
            // for one. The direction flag below is cleared for the same reason.
            EnvSystem().NeedCustomSuit(false);
        }
        const bool missedCall = unit == UnitExt::Human && Piles().GetPlayerCardNum(unit) == 1 && Random::Value() < 0.5F;
        if (missedCall && Round().Main().NeedCallOne())
            Take(NoCallPenaltyExt::DrawNum(Round().Main().NoCallPenalty()), unit);
        if (Env().clockwiseChange) Round().Main().UpdatePlayOrder();
        EnvSystem().SetClockwiseChange(false);
    }

    /// The cards under the top discard, which the engine does not keep.
    CardList discarded;
};

std::string RuleLetters(int combination) {
    // The highest bit is written first: 1 gives "ffffft" and 32 gives "tfffff". The 64 numbers
    // from 0 to 63 thus cover all combinations.
    return std::bitset<6>(combination).to_string('f', 't');
}

class EveryRuleTest : public WholeBattleTest, public testing::WithParamInterface<int> {};

TEST_P(EveryRuleTest, ABattleEndsWithNoCardLostOrDoubled) {
    // The number of the combination is also the seed, so a failing battle can be replayed.
    Random::Seed(GetParam());
    SetRules(RuleLetters(GetParam()));
    PlayBattle();
}

INSTANTIATE_TEST_SUITE_P(Rules, EveryRuleTest, testing::Range(0, 64),
                         [](const auto& info) { return RuleLetters(info.param); });

TEST_F(WholeBattleTest, ABattleWhoseRulesKeepChangingStaysTrueThroughItsReshuffles) {
    rulesAreFixed = false;
    SetRules("tttttt");
    while (reshuffles < 10 && !HasFailure()) {
        Round().Settle().RoundOverClear();
        Piles().RoundOverClear();
        OpenRound();
        // The state changes before the pile is cut, because in the state Deal a card in no pile
        // counts as a fault.
        Round().Main().SetState(Dispatcher);
        const CardList pile = DrawPile();
        // Three cards run out within a few turns, so reshuffles come quickly. The cards cut away
        // return with the first one.
        SetDrawPile({pile.begin(), pile.begin() + 3});
        while (!TakeTurn() && !HasFailure()) SetRules(RuleLetters(Random::Range(0, 64)));
    }
}

TEST_F(WholeBattleTest, ABattleSavedInMidRoundGoesOnAfterARelaunchAsItWouldHave) {
    options.dataDir = folder.path;
    LaunchWith({});
    // The second run goes back to the save while `discarded` has already followed the first run,
    // so the card count could not hold.
    rulesAreFixed = false;
    SetRules("tttttt");
    Piles().RoundOverClear();
    PlayRound();
    OpenRound();
    for (int turn = 0; turn < 9; ++turn) ASSERT_FALSE(TakeTurn());
    // A card is staged at the moment of saving, so the waiting row has to survive the relaunch
    // too.
    Piles().UpdatePlayerPile({.Main = Piles().GetPlayerCards(UnitExt::Human).at(0)});
    RoundInfo().RoundTimes().Set(37.5F);
    GetUtility<IPersistenceUtility>()->Save();

    const auto finishRound = [this] {
        // Both runs need the same random numbers from here on, or they would part for reasons
        // unrelated to the save.
        Random::Seed(7);
        Piles().BackFollowToHand();
        std::vector<Preferences::Values> turns;
        while (!TakeTurn() && !HasFailure()) turns.push_back(Store());
        return turns;
    };
    // Copied before the first run, which changes the store in memory but not the saved one.
    const auto saved = Store();
    const auto unbroken = finishRound();

    // No values are passed in, so what is found now has been read from the data folder.
    LaunchWith({});
    EXPECT_EQ(Store(), saved);
    EXPECT_EQ(RoundInfo().RoundTimes().Get(), 37.5F);
    EXPECT_EQ(SavedBattle::FindFault(), std::nullopt);
    EXPECT_EQ(finishRound(), unbroken);
}

}  // namespace
}  // namespace Main

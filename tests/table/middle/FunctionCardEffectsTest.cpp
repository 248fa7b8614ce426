/*
 * Plays the effects of function cards on a dealt table and records what a player would see and
 * hear. SetTurn writes the state that the play has left, then Watch runs the card's effect, polls
 * the scene as the game advances and returns a Seen that the tests compare with tables of cases.
 * SetTurn has to come first, since what the effect shows depends on the player, order and counts
 * in the models.
 */
#include <set>

#include "SimpleFramework/ui/UIManager.h"
#include "app/service/SoundSources.h"
#include "engine/animation/Animation.h"
#include "engine/ui/Text.h"
#include "rules/round/IGameEnvInfo.h"
#include "rules/round/IRoundInfo.h"
#include "rules/round/IRoundSystem.h"
#include "support/TableTest.h"
#include "table/effects/CardEffects.h"
#include "table/form/BattleTopUIForm.h"
#include "table/middle/PlusAccumulate.h"
#include "table/wheel/CustomSuitAnims.h"

namespace Main {
namespace {

using enum EUnit;
using V = ECardValue;
using enum EPlayOrder;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

/// What the table showed and sounded while a function card took effect.
struct Seen {
    std::vector<std::string> sounds;
    std::set<EUnit> marked;
    /// The colour wheels that opened, by name.
    std::set<std::string> wheels;
    /// The plus counter's figure, when it showed.
    std::string counter;
};

class FunctionCardEffectsTest : public TableTest {
protected:
    FunctionCardEffectsTest() { stage.LayOut({7, 7, 7, 7}); }

    /// The round as the play of the card has left it.
    static void SetTurn(EUnit unit, EPlayOrder order, const std::function<void(GameEnv&)>& change = {}) {
        GetModel<IRoundInfo>()->CurrentPlayer().Set(unit);
        GetModel<IRoundInfo>()->CurrentOrder().Set(order);
        // The fields are reset on a copy before the case's change is applied, so no earlier case
        // leaks in, and the whole is set at once.
        GameEnv env = GetModel<IGameEnvInfo>()->CurrentEnv().Get();
        env.curSuit = ESuit::Green;
        env.passNum = 0;
        env.drawNum = 0;
        env.effectPunch = false;
        if (change) change(env);
        GetModel<IGameEnvInfo>()->CurrentEnv().Set(env);
    }

    /// Plays the card's effect, and the plus counter that it leaves running, to the end.
    Seen Watch(ECardValue value) {
        form.ResetForNewGame();
        CardEffects& effects = Effects();
        const auto& top = *UIManager::Instance().TryGetUIForm<BattleTopUIForm>();
        const auto wheels = top.Owner().GetAllInChildren<CustomSuitAnims>();
        auto& counter = *form.Owner().GetInChildren<View::PlusAccumulate>();
        // A counter that stays hidden must not hand on the figure of the case before.
        counter.value->SetText("");

        Seen seen;
        // Sounds that are already playing do not count.
        std::vector<const AudioInfo*> heard = Playing();
        const auto look = [&] {
            for (const auto* audio : Playing()) {
                if (std::ranges::find(heard, audio) == heard.end()) seen.sounds.push_back(audio->soundType);
            }
            // Replacing the list instead of adding to it lets a sound that has ended count again
            // when it restarts.
            heard = Playing();
            for (const EUnit unit : UnitExt::All) {
                // Marks are gathered over the whole run, so an icon that hides again still counts.
                if (effects.seats[UnitExt::Index(unit)].headIcon->Owner().IsActiveSelf()) seen.marked.insert(unit);
            }
            for (const auto* wheel : wheels) {
                if (wheel->Owner().IsActiveSelf()) seen.wheels.insert(wheel->Owner().Name());
            }
        };
        // The card is red while SetTurn has made the suit green, so a wheel that sounds Green has
        // read the table's state and not the card.
        const Task<> effect = form.SpecialCardEffect({0, ESuit::Red, value});
        EXPECT_TRUE(game.AdvanceUntil([&] {
            // Looking before the completion test includes the frame in which the effect ends.
            look();
            return effect.IsCompleted();
        }));
        // The predicate below answers false whatever it sees, so the wait runs its full length and
        // its result means nothing.
        constexpr float CounterSeconds = 2.5F;
        (void)game.AdvanceUntil([&] { return look(), false; }, CounterSeconds + Frames);
        seen.counter = counter.value->GetText();
        return seen;
    }

    CardEffects& Effects() const { return *form.Owner().GetInChildren<CardEffects>(); }

    static std::vector<const AudioInfo*> Playing() {
        std::vector<const AudioInfo*> audios;
        for (const auto& audio : SoundSources::Instance().Audios()) audios.push_back(audio.Get());
        return audios;
    }

    /// The seat whose head is nearest to the point.
    EUnit SeatAt(Vec3 point) const {
        // Only x and y are compared, so how far the point lies in front of the heads does not
        // matter.
        return std::ranges::min(UnitExt::All, {}, [&](EUnit unit) {
            return glm::distance(Vec2(form.UnitHeadRT(unit)->Position()), Vec2(point));
        });
    }
};

TEST_F(FunctionCardEffectsTest, ASkipMarksTheSeatsThatComeNextInPlayOrder) {
    struct Case {
        EUnit player;
        EPlayOrder order;
        int passNum;
        std::set<EUnit> skipped;
    };
    // The seats wrap round: anticlockwise from _1, two skips hit _0 and then _3.
    for (const Case& test : {Case{_1, Clockwise, 2, {_2, _3}},
                             {_1, Anticlockwise, 2, {_0, _3}},
                             {_3, Clockwise, 1, {_0}},
                             {_0, Anticlockwise, 1, {_3}},
                             {_2, Anticlockwise, 3, {_1, _0, _3}}}) {
        SCOPED_TRACE(fmt::format("{} skips {} {}", test.player, test.passNum, test.order));
        SetTurn(test.player, test.order, [&](GameEnv& env) { env.passNum = test.passNum; });
        const Seen seen = Watch(V::_Pass);
        EXPECT_EQ(seen.marked, test.skipped);
        EXPECT_THAT(seen.sounds, ElementsAre("PassPlaySound", "SkipWord"));
        EXPECT_THAT(seen.wheels, IsEmpty());
    }
}

TEST_F(FunctionCardEffectsTest, EachCardOpensItsWheelCountsItsDrawAndSoundsInTurn) {
    struct Case {
        ECardValue value;
        EUnit player;
        /// Empty when no wheel opens.
        std::string wheel;
        /// Empty when the counter does not show.
        std::string counter;
        /// A wheel names the colour that it lands on.
        std::vector<std::string> sounds;
    };
    for (const Case& test : {
             Case{V::_Plus2, _1, "", "+6", {"Plus2PlaySound", "PlusAccumulate"}},
             {V::_Plus2, _0, "", "+6", {"Plus2PlaySound", "PlusAccumulate"}},
             {V::_Plus4, _2, "Plus4", "+6", {"CustomSuit", "Green", "PlusAccumulate"}},
             {V::_Plus4, _0, "", "+6", {"PlusAccumulate"}},
             {V::_CustomSuit, _3, "Common", "", {"CustomSuit", "Green"}},
             {V::_CustomSuit, _0, "", "", {}},
             {V::_Punch, _1, "Common", "", {"CustomSuit", "Green"}},
             {V::_Punch, _0, "", "", {}},
             {V::_Flip, _2, "", "", {"FlipPlaySound", "ReverseWord"}},
             {V::_9, _2, "", "", {}},
         }) {
        SCOPED_TRACE(fmt::format("{} of {}", test.value, test.player));
        // Six cards are pending in each case, so an empty counter is due to the card and not to a
        // missing draw.
        SetTurn(test.player, Clockwise, [](GameEnv& env) { env.drawNum = 6; });
        const Seen seen = Watch(test.value);
        // An empty name stands for no wheel, which is the empty set and not a set with an empty
        // string.
        EXPECT_EQ(seen.wheels, test.wheel.empty() ? std::set<std::string>{} : std::set{test.wheel});
        EXPECT_EQ(seen.counter, test.counter);
        EXPECT_THAT(seen.sounds, ElementsAreArray(test.sounds));
        EXPECT_THAT(seen.marked, IsEmpty());
    }
}

TEST_F(FunctionCardEffectsTest, APunchThatTakesEffectHitsTheNextSeatInPlayOrder) {
    struct Case {
        EUnit player;
        EPlayOrder order;
        EUnit hit;
        std::vector<std::string> sounds;
    };
    for (const Case& test : {Case{_3, Clockwise, _0, {"CustomSuit", "Green", "PunchEffect"}},
                             {_3, Anticlockwise, _2, {"CustomSuit", "Green", "PunchEffect"}},
                             {_0, Clockwise, _1, {"PunchEffect"}},
                             {_0, Anticlockwise, _3, {"PunchEffect"}}}) {
        SCOPED_TRACE(fmt::format("{} {}", test.player, test.order));
        SetTurn(test.player, test.order, [](GameEnv& env) { env.effectPunch = true; });
        const Seen seen = Watch(V::_Punch);
        // The explosion is still where it struck after the effect, and the nearest head tells the
        // seat, so its exact offset is free.
        EXPECT_EQ(SeatAt(Effects().explodeAnim->Owner().Position()), test.hit);
        EXPECT_THAT(seen.sounds, ElementsAreArray(test.sounds));
        // SetTurn had switched the flag on, so it is the effect that has switched it off.
        EXPECT_FALSE(GetSystem<IRoundSystem>()->Main().CurrentEnv().effectPunch) << "the table has shown it";
    }
}

}  // namespace
}  // namespace Main

/*
 * Plays the table's effects and the trails between seats, and checks their length, their place and
 * what they leave behind. Each effect is a task: a test runs it to its end to time it, or stops
 * partway to look at the objects in motion. A vertex count taken before anything plays serves as
 * the measure of a clear table. Starting a new game has to end running effects, put moved objects
 * back and drop the trails.
 */
#include "engine/animation/Animation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "table/effects/CardEffects.h"
#include "table/effects/PlayOrderTrail.h"
#include "table/form/BattleFormsTest.h"

namespace Main {
namespace {

using enum ESuit;
using enum EUnit;

class CardEffectsTest : public BattleFormsTest {
protected:
    // The base constructor has already opened the middle form when this initializer runs, so the
    // lookup finds the effects under it.
    CardEffects& effects = *middle->Owner().GetInChildren<CardEffects>();
};

TEST_F(CardEffectsTest, EachEffectTakesItsTimeAndLeavesTheTableClear) {
    // Functions rather than tasks, so that an effect starts in its own round of the loop, on a
    // clear table. Skipping two seats makes a pass 0.8 seconds longer than skipping none.
    const std::pair<std::function<Task<>()>, float> cases[]{
        {[&] { return effects.PlayPass(Red, {_1, _2}); }, 2.4F},
        {[&] { return effects.PlayPass(Red, {}); }, 1.6F},
        {[&] { return effects.PlayPlus2(Orange, 4); }, 1},
        {[&] { return effects.PlayPlusIcon(_3, Green, 4); }, 2.05F},
        {[&] { return effects.PlayFlip(_0, Blue); }, 1.166F},
        {[&] { return effects.PlayPunch(_2); }, 2},
    };
    const auto atRest = DrawnVertices();
    for (const auto& [play, seconds] : cases) {
        EXPECT_NEAR(SecondsOf(play()), seconds, Slack);
        // One more second lets anything that outlasts the task fade before the vertices are
        // counted again.
        Advance(1);
        EXPECT_EQ(DrawnVertices(), atRest) << seconds;
    }
}

TEST_F(CardEffectsTest, SkipIconsCoverTheSkippedHeadsInTheCardsColour) {
    effects.PlayPass(Green, {_1, _2}).Forget();
    Advance(1.6F);
    for (const EUnit unit : UnitExt::All) {
        // The seats are indexed by the unit's numeric value, so the order of that array has to
        // follow the enum.
        const auto& icon = *effects.seats[static_cast<std::size_t>(unit)].headIcon;
        ASSERT_EQ(icon.Owner().IsActiveSelf(), unit == _1 || unit == _2);
        if (!icon.Owner().IsActiveSelf()) continue;
        EXPECT_EQ(icon.GetSprite().Key(), "fx/seat_skip_Green");
        EXPECT_LT(glm::distance(icon.Owner().Position(), middle->UnitHeadRT(unit)->Position()), 0.01F);
    }
}

TEST_F(CardEffectsTest, TheFistFliesFromTheDiscardPileAndHitsBeforeItIsGone) {
    for (const EUnit unit : UnitExt::All) {
        const auto punch = effects.PlayPunch(unit);
        EXPECT_LT(glm::distance(effects.punch->Position(), effects.discardRT->Position()), 0.01F);
        // The hit falls between 1.75 and 1.85 seconds of an effect that takes 2, which leaves the
        // fist visible while the explosion starts.
        Advance(1.75F);
        EXPECT_FALSE(effects.explodeAnim->IsPlaying());
        Advance(0.1F);
        EXPECT_TRUE(effects.explodeAnim->IsPlaying());
        EXPECT_GT(effects.punch->LocalScale().x, 0);
        SecondsOf(punch);
        EXPECT_LT(glm::distance(effects.punch->Position(), middle->UnitHeadRT(unit)->Position()), 0.01F);
    }
}

TEST_F(CardEffectsTest, ABlackSuitOrAMissingSeatFailsTheEffect) {
    // Black is none of the wheel's colours and None is no seat, so both calls end in an exception
    // that Result lets through.
    EXPECT_THROW(effects.PlayFlip(_0, Black).Result(), std::out_of_range);
    EXPECT_THROW(effects.PlayPlusIcon(None, Red, 2).Result(), std::out_of_range);
}

TEST_F(CardEffectsTest, ANewGameEndsEveryEffectAndPutsTheFigureBack) {
    const auto atRest = DrawnVertices();
    const Vec2 home = effects.seats[1].cardPlus->Owner().AnchoredPosition();
    const std::array running{effects.PlayPass(Red, {_2}), effects.PlayPlusIcon(_1, Red, 2), effects.PlayPunch(_3)};
    Advance(0.3F);
    effects.ResetForNewGame();
    for (const auto& task : running) EXPECT_EQ(task.Status(), ETaskStatus::Cancelled);
    EXPECT_EQ(effects.seats[1].cardPlus->Owner().AnchoredPosition(), home);
    // The first look comes at the moment of the reset, the last 2.25 seconds later. That is 2.55
    // after the start, past the longest effect timed above.
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(DrawnVertices(), atRest);
        Advance(0.25F);
    }
}

class PlayOrderTrailTest : public BattleFormsTest {
protected:
    // Has to be declared before the manager, which is built on it. Its children are the trails, so
    // their count tells whether one was reused.
    SceneObject& root = SceneObject::Create("Trails");
    PlayOrderTrailManager& trails = BuildPlayOrderTrails(root);
};

TEST_F(PlayOrderTrailTest, AHopLeavesAlongTheEdgeAndComesInFromTheSideThatItLeft) {
    // From, to, the direction of leaving and the side of arrival. From _0 to _1 a trail leaves to
    // the left and comes in from below; the way back swaps the two vectors.
    const std::tuple<EUnit, EUnit, Vec2, Vec2> hops[]{
        {_0, _1, {-1, 0}, {0, -1}}, {_0, _3, {1, 0}, {0, -1}},  {_2, _3, {1, 0}, {0, 1}},  {_2, _1, {-1, 0}, {0, 1}},
        {_1, _2, {0, 1}, {-1, 0}},  {_1, _0, {0, -1}, {-1, 0}}, {_3, _0, {0, -1}, {1, 0}}, {_3, _2, {0, 1}, {1, 0}},
    };
    for (const auto& [from, to, start, end] : hops) {
        EXPECT_EQ(PlayOrderTrail::PlayUnitRotateCtrl(from, to), std::pair(Vec3(start, 0), Vec3(end, 0)));
    }
}

TEST_F(PlayOrderTrailTest, ATrailHopsOverSkippedSeatsAndIsReusedOnlyOnceItHasRested) {
    // One seat makes no hop, so the task is complete at once. Three seats make two hops of 0.3
    // seconds.
    EXPECT_TRUE(trails.PlayUnitRotateAnim({_1}).IsCompleted());
    EXPECT_NEAR(SecondsOf(trails.PlayUnitRotateAnim({_1, _2, _3})), 0.6F, Slack);
    EXPECT_LT(glm::distance(root.Child(0).Position(), middle->UnitHeadRT(_3)->Position()), 0.01F);

    Advance(5);
    // After five seconds the first trail is not free yet, so a second is made; a second later the
    // next call needs no third. Five hops would take 1.5 seconds, but that call ends this task
    // early, as succeeded.
    const auto overtaken = trails.PlayUnitRotateAnim({_1, _2, _3, _0, _1, _2});
    EXPECT_EQ(root.ChildCount(), 2);
    Advance(1);
    trails.PlayUnitRotateAnim({_1, _2}).Forget();
    EXPECT_EQ(root.ChildCount(), 2);
    EXPECT_EQ(overtaken.Status(), ETaskStatus::Succeeded);

    trails.ResetForNewGame();
    EXPECT_EQ(root.ChildCount(), 0);
    EXPECT_NEAR(SecondsOf(trails.PlayUnitRotateAnim({_1, _2})), 0.3F, Slack);
}

}  // namespace
}  // namespace Main

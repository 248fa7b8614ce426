/*
 * Checks how grouped animations finish, get cancelled and give back their controllers, and how one
 * progress value is shared between several callbacks. The fixture installs the animation utility,
 * and Raise makes tweens that write their progress into a float. Tests move time with Step and
 * Advance, then read the task results and the floats to see how far each animation came.
 */
#include "common/AnimationUtilityImpl.h"
#include "common/AnimationUtils.h"
#include "engine/animation/Tweens.h"
#include "support/EngineTest.h"

namespace Main {
namespace {

using enum EAnimationGroup::Battle;
using testing::ElementsAre;
using testing::FloatNear;
using testing::Pair;

struct AnimationUtilityTest : EngineTest {
    AnimationUtilityTest() {
        Install([](Architecture& app) { app.RegisterUtility<IAnimationUtility, AnimationUtilityImpl>(); });
    }
    static IAnimationUtility& Animations() { return *GetUtility<IAnimationUtility>(); }
    // The tween keeps a reference to `value`, so the float must outlive it. It reaches 1 after 0.3
    // seconds; a lower value after that time means the tween was stopped.
    static Tween Raise(float& value) {
        return Tweens::Progress(nullptr, 0.3F, [&value](float t) { value = t; });
    }

    float first = 0;
    float second = 0;
};

TEST_F(AnimationUtilityTest, AnAwaitedTweenFinishesAtItsEndOrWhenKilledFromOutside) {
    bool completed = false;
    const auto whole = Animations().AniAwaiter(Raise(first).OnComplete([&] { completed = true; }), Battle_Deal);
    const auto cut = Animations().AniAwaiter(Raise(second).SetId("cut"), Battle_Deal);
    const auto instant = Animations().AniAwaiter(AnimationUtils::NullTween(), Battle_Deal);
    // An empty Tween is finished at once, while the null tween above is checked only after a step.
    EXPECT_EQ(Animations().AniAwaiter(Tween(), Battle_Deal).Result(), EPlayResult::Finished);
    Step();
    EXPECT_EQ(instant.Result(), EPlayResult::Finished);

    Tweens::Kill("cut");
    // A kill by tween id counts as Finished; KillAni on the group gives Cancelled instead.
    EXPECT_EQ(cut.Result(), EPlayResult::Finished);
    EXPECT_FALSE(whole.IsCompleted());
    Advance(0.3F);
    EXPECT_EQ(whole.Result(), EPlayResult::Finished);
    EXPECT_TRUE(completed);
}

TEST_F(AnimationUtilityTest, KillingAGroupCancelsItsAnimationsAndNoOthers) {
    float other = 0;
    const auto awaited = Animations().AniAwaiter(Raise(first), Battle_Deal);
    Animations().AniFireAndForget(Raise(second), Battle_Deal);
    Animations().AniFireAndForget(Raise(other), Battle_Speak);
    Advance(0.1F);
    Animations().KillAni(Battle_Deal);
    EXPECT_EQ(awaited.Result(), EPlayResult::Cancelled);

    // 0.1 + 0.3 seconds is longer than a whole tween, so a survivor would have reached 1, as
    // `other` does.
    Advance(0.3F);
    EXPECT_LT(first, 1);
    EXPECT_LT(second, 1);
    EXPECT_EQ(other, 1);
}

// Goes on to the second tween whatever the result of the first, and returns the result of the
// second alone.
Task<EPlayResult> OneAfterAnother(IAnimationUtility* animations, Tween first, Tween second) {
    co_await animations->AniAwaiter(first, Battle_Deal);
    co_return co_await animations->AniAwaiter(second, Battle_Speak);
}

TEST_F(AnimationUtilityTest, AReusedControllerIsNotTouchedByItsEarlierUse) {
    // This short animation ends within the step, which frees its controller for the chain to
    // reuse.
    Animations().AniFireAndForget(AnimationUtils::NullTween(), Battle_Shuffle);
    Step();
    const auto chain = OneAfterAnother(&Animations(), Raise(first), Raise(second));
    // The first kill ends the first tween and moves the chain on to Battle_Speak. The two kills
    // after it name groups whose use is over, and must not reach the running tween through a
    // reused controller.
    Animations().KillAni(Battle_Deal);
    Animations().KillAni(Battle_Deal);
    Animations().KillAni(Battle_Shuffle);

    Advance(0.3F);
    EXPECT_EQ(chain.Result(), EPlayResult::Finished);
    EXPECT_EQ(second, 1);
}

TEST_F(AnimationUtilityTest, AQuitInMidAnimationLeavesNothingBehind) {
    Animations().AniAwaiter(Raise(first), Battle_Deal).Forget();
    Animations().AniFireAndForget(Raise(second), Battle_Deal);
    Step();
    Relaunch();
    Advance(0.3F);
    EXPECT_LT(first + second, 1);
}

TEST_F(AnimationUtilityTest, TheDefaultBuilderPausesTheTweenAndStripsItsCallbacks) {
    int ownCalls = 0;
    int ends = 0;
    const Tween tween = Raise(first).OnComplete([&] { ++ownCalls; }).OnKill([&] { ++ownCalls; });
    const auto controller =
        PlayableControllerBuilder::TweenBuilder()->AddOnCompletion([&](auto&) { ++ends; }).Build(tween);
    // Half a second would complete a running tween, so a value of 0 shows that Build leaves it
    // paused.
    Advance(0.5F);
    EXPECT_EQ(first, 0);

    controller->FireAndForget();
    Advance(0.3F);
    EXPECT_EQ(ownCalls, 0);
    EXPECT_EQ(ends, 1);
    // Getting the same controller back from the pool shows that it was released when the animation
    // ended.
    EXPECT_EQ(ReferencePool::Instance().Acquire<TweenController>(), controller);
}

TEST(AnimationUtilsTest, ProgressIsSharedOutByWeightAndABoundaryGoesToTheEarlierEntry) {
    std::vector<std::pair<int, float>> calls;
    // The range of 2 is split 1 to 3, giving spans of 0.5 and 1.5. Progress 0.5 is the boundary
    // and goes to the first entry as 1; progress 1 gives the second (1 - 0.5) / 1.5 = 1/3.
    const auto split = AnimationUtils::AnimationRatioCase(
        2, {{1, [&](float t) { calls.emplace_back(0, t); }}, {3, [&](float t) { calls.emplace_back(1, t); }}});
    for (const float progress : {0.25F, 0.5F, 1.F, 2.F}) split(progress);

    EXPECT_THAT(calls, ElementsAre(Pair(0, 0.5F), Pair(0, 1), Pair(1, FloatNear(1.F / 3, 1e-6F)), Pair(1, 1)));
    EXPECT_EQ(AnimationUtils::AnimationKey(Battle_SortHand_Unit, 1), "Battle_SortHand_Unit_1");
}

}  // namespace
}  // namespace Main

/*
 * Starts tweens on one object, advances the clock and compares the object's transform with values
 * worked out by hand. Callbacks append a letter each to a shared trace, which shows which of them
 * ran and in what order. Most motions are linear, so that position follows directly from time.
 */
#include "engine/animation/Tweens.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

struct TweenTest : EngineTest {
    float X() const { return object.LocalPosition().x; }
    Tween MoveTo(float x, float duration) { return Tweens::LocalMoveX(object, x, duration).SetEase(EEase::Linear); }
    Tween::Callback Note(char mark) {
        return [this, mark] { trace += mark; };
    }

    SceneObject& object = SceneObject::Create("Card");
    std::string trace;
};

TEST_F(TweenTest, ReadsItsStartAfterItsDelayAndEasesOut) {
    const auto done =
        Tweens::LocalMoveX(object, 200, 1).SetDelay(0.5F).OnKill(Note('k')).OnComplete(Note('c')).Completion();
    Advance(0.25F);
    object.SetLocalPosition({100, 0, 0});
    Advance(0.75F);
    // Half a second after the delay the default ease is at 0.75. Counted from 100, set during the
    // delay, that gives 175; a start read at creation would give 150.
    EXPECT_NEAR(X(), 175, 0.01);
    Advance(0.5F);
    EXPECT_EQ(X(), 200);
    // Completion is told before the kill, although OnKill was attached first.
    EXPECT_EQ(trace, "ck");
    EXPECT_TRUE(done.IsCompleted());
}

TEST_F(TweenTest, ASequenceOwnsItsPartsAndStopsWhereItStands) {
    const auto inner = Tweens::NewSequence(&object).SetId("inner").Append(MoveTo(100, 1)).AppendCallback(Note('a'));
    const auto outer = Tweens::NewSequence(&object).SetId("outer").Append(inner).AppendInterval(1).Append(MoveTo(0, 1));
    const auto done = outer.Completion();
    // Once appended, a tween belongs to the outer sequence and can no longer be found or killed by
    // its own id.
    EXPECT_FALSE(Tweens::IsTweening("inner"));
    Tweens::Kill("inner");
    Advance(2.5F);
    Tweens::Kill("outer");
    // Killing also releases whoever waits for the tween, even though it never reached its end.
    EXPECT_TRUE(done.IsCompleted());
    Advance(1);
    EXPECT_NEAR(X(), 50, 0.01);
    EXPECT_EQ(trace, "a");
}

TEST_F(TweenTest, LoopsRestartOrSwingBack) {
    Tweens::NewSequence(&object).AppendCallback(Note('a')).Append(MoveTo(100, 1)).Append(MoveTo(300, 1)).SetLoops(2);
    Advance(2.5F);
    // The second round is 0.5 s old and starts again from 0, not from the 300 where the first
    // ended.
    EXPECT_NEAR(X(), 50, 0.01);
    Tweens::Kill(object, true);
    EXPECT_EQ(X(), 300);
    EXPECT_EQ(trace, "aa");

    MoveTo(400, 1).SetLoops(Tween::Forever, ELoop::Yoyo);
    Advance(3.25F);
    // From 300 to 400 and back: the fourth leg runs backwards, and a quarter of it leaves 375.
    EXPECT_NEAR(X(), 375, 0.01);
}

TEST_F(TweenTest, OnlyUnscaledTweensRunWhileTimeStands) {
    Time::SetScale(0);
    MoveTo(100, 1);
    Tweens::Scale(object, 2, 1).SetUnscaled();
    Advance(1);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(object.LocalScale().x, 2);
}

TEST_F(TweenTest, RotationTakesTheShortWay) {
    object.SetLocalEulerAngles({0, 0, 350});
    Tweens::LocalRotate(object, {0, 0, 30}, 1).SetEase(EEase::Linear);
    Advance(0.5F);
    // The short way is 40 degrees through 360, so half of it ends at 370, which reads as 10.
    EXPECT_NEAR(object.LocalEulerAngles().z, 10, 0.01);
}

TEST_F(TweenTest, CallbacksMayKillStartAndDestroy) {
    // Bound to no object, this sequence outlives the one its part scales and still reaches its
    // callback.
    const auto other = Tweens::NewSequence(nullptr).Append(Tweens::Scale(object, 2, 1)).AppendCallback(Note('b'));
    MoveTo(100, 0.1F).OnComplete([this] {
        Tweens::Kill(object);
        // None of these may note its 'x': they go with the object, which the tween below destroys.
        for (int i = 0; i < 100; ++i) MoveTo(0, 1).OnComplete(Note('x'));
        Tweens::Progress(&object, 1, [this](float) { object.DestroyNow(); }).OnKill(Note('a'));
    });
    Advance(2);
    EXPECT_EQ(trace, "ab");
    EXPECT_FALSE(other.IsActive());
}

}  // namespace
}  // namespace Engine

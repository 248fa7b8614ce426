/*
 * Keys a clip by paths below Root, hands it to a player on Root, lets the clock run and reads the
 * result from the objects in the scene. The same clip type serves a player of one clip and a
 * player of named states. A fresh canvas and an empty clip for each test keep their keys and
 * events apart.
 */
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "support/CanvasTest.h"

namespace Engine {
namespace {

using testing::HasSubstr;

class ClipTest : public CanvasTest {
protected:
    Builder root = canvas.Child("Root");
    Builder sign = root.Child("Sign");
    Clip clip;
};

TEST_F(ClipTest, ShowsItsFirstPoseAtOnceEasesBetweenKeysAndKeepsItsLast) {
    clip["Sign"]
        .Position({{0.5, {10, 0}}, {1.5, {110, 40}, EEase::InQuad}})
        .Alpha({{0, 0}, {2, 1}})
        .Active({{0, true}, {1.2, false}});
    auto& animation = root.Add<Animation>(clip);
    Step();
    EXPECT_THAT(sign->AnchoredPosition(), IsAt(0, 0));

    animation.Play();
    EXPECT_THAT(sign->AnchoredPosition(), IsAt(10, 0));
    Advance(1);
    // One second in, the move from 0.5 to 1.5 is half done, and InQuad makes that 0.25: 10 + 100 *
    // 0.25 = 35 and 40 * 0.25 = 10.
    EXPECT_THAT(sign->AnchoredPosition(), IsAt(35, 10));
    EXPECT_NEAR(sign.Get<CanvasGroup>().GetAlpha(), 0.5F, 0.001F);
    EXPECT_TRUE(sign->IsActiveSelf());

    Advance(1.1F);
    EXPECT_FALSE(animation.IsPlaying());
    EXPECT_THAT(sign->AnchoredPosition(), IsAt(110, 40));
    EXPECT_FALSE(sign->IsActiveSelf());
}

TEST_F(ClipTest, EventsFireOnceInEveryLoopOnTheClipsOwnClock) {
    std::string heard;
    // Added out of order on purpose: the clip has to sort them by time.
    for (const auto& [time, letter] : {std::pair(1.F, 'c'), std::pair(0.F, 'a'), std::pair(0.5F, 'b')}) {
        clip.Event(time, [&heard, letter] { heard += letter; });
    }
    Time::SetScale(0);
    auto& held = root.Add<Animation>(clip.Loop(), EAutoPlay::OnEnable);
    Advance(2);
    EXPECT_EQ(std::exchange(heard, ""), "a");

    held.SetEnabled(false);
    root.Add<Animation>(clip.Unscaled(), EAutoPlay::OnEnable);
    Advance(2.2F);
    // The last event ends the loop at 1 s, so 2.2 s hold two full rounds and the 'a' that opens
    // the third.
    EXPECT_EQ(heard, "abcabca");
}

TEST_F(ClipTest, AnEventMayChainStatesOrDestroyThePlayer) {
    auto& animator = root.Add<Animator>();
    Clip leave;
    leave["Sign"].X({{0, 100}, {1, 200}});
    // Both events are due at the same moment; once the first has destroyed the player's object,
    // the second must stay silent.
    leave.Event(0.5, [&] { root->DestroyNow(); }).Event(0.5, [] { FAIL(); });
    animator.AddState("Enter", clip.Event(0.2, [&] { animator.Play("Leave"); })).AddState("Leave", leave);

    const Ref<SceneObject> alive = *root;
    animator.Play("Enter");
    Advance(0.3F);
    EXPECT_EQ(animator.CurrentState(), "Leave");
    // Leave began at 0.2 and has run 0.1 s, hence 110; the tolerance of 2 covers a frame's worth
    // of movement.
    EXPECT_NEAR(sign->AnchoredPosition().x, 110, 2);
    Advance(1);
    EXPECT_FALSE(alive);
}

TEST_F(ClipTest, AMissingStateOrPathIsNamed) {
    clip["Sign/Rays"].Turn({{0, 0}});
    auto& animator = root.Add<Animator>().AddState("Shine", clip);
    EXPECT_THAT([&] { animator.Play("Glow"); }, testing::ThrowsMessage<std::exception>(HasSubstr("Glow")));
    // Sign exists but has no child Rays. The path is looked up by Play, as AddState has already
    // accepted the clip.
    EXPECT_THAT([&] { animator.Play("Shine"); }, testing::ThrowsMessage<std::exception>(HasSubstr("Sign/Rays")));
    EXPECT_FALSE(animator.IsPlaying());
}

}  // namespace
}  // namespace Engine

/*
 * Builds one endless sequence that makes the owner breathe, squash, jump and land. The moves are
 * absolute, taken from originPos, so that must hold the resting place before the start. Swing is
 * the hook for subclasses: the base gives an empty tween, and JumpableMovie turns movieTop.
 */
#include "app/form/widget/JumpableItem.h"

#include "engine/animation/Tweens.h"

namespace Main {
namespace {

constexpr int Breaths = 3;
constexpr float BreathSeconds = 0.7F;
constexpr float JumpSeconds = 0.3F;
constexpr float LandSeconds = 0.2F;
constexpr Vec3 Breathing{1.1F, 0.95F, 1};
constexpr Vec3 Squashed{1.1F, 0.8F, 1};
constexpr Vec3 JumpHeight{0, 30, 0};

}  // namespace

void JumpableItem::StartAnimation() {
    // Kills the former sequence and puts the object at rest, so the new one starts from originPos
    // at scale 1.
    StopAnimation();
    SceneObject& object = Owner();
    tween = Tweens::NewSequence(this);
    for (int i = 0; i < Breaths; ++i) {
        tween.Append(Tweens::Scale(object, Breathing, BreathSeconds)).Append(Tweens::Scale(object, 1, BreathSeconds));
    }
    // Three breaths take 3 * 2 * 0.7 = 4.2 seconds and the jump 3 * 0.3 + 2 * 0.2 = 1.3, so a
    // round lasts 5.5. It ends at scale 1 and angle 0, ready to repeat.
    tween.Append(Tweens::Scale(object, Squashed, JumpSeconds))
        .Append(Tweens::LocalMove(object, originPos + JumpHeight, JumpSeconds))
        .Join(Tweens::Scale(object, 1, JumpSeconds))
        .Join(Swing(-5, JumpSeconds))
        .Append(Tweens::LocalMove(object, originPos, JumpSeconds).SetEase(EEase::InQuad))
        .Join(Swing(5, JumpSeconds))
        .Append(Tweens::Scale(object, Squashed, LandSeconds))
        .Join(Swing(-15, LandSeconds))
        .Append(Tweens::Scale(object, 1, LandSeconds))
        .Join(Swing(0, LandSeconds))
        .SetLoops(Tween::Forever)
        .SetUnscaled();
}

void JumpableItem::StopAnimation() {
    tween.Kill();
    Owner().SetLocalPosition(originPos);
    Owner().SetLocalScale(1);
}

Tween JumpableMovie::Swing(float degrees, float seconds) {
    return Tweens::LocalRotate(*movieTop, {0, 0, degrees}, seconds);
}

}  // namespace Main

#include "app/form/widget/EmotionAnime.h"

#include "engine/animation/Tweens.h"
#include "engine/core/Random.h"

namespace Main {
namespace {

constexpr float EyeTilt = 4.5F;
constexpr float EyeSeconds = 0.1F;
constexpr float BrowSeconds = 0.2F;
constexpr float ShakeSeconds = 0.15F;
constexpr float ShakeStrength = 1.5F;

/// Out in some direction, and back: a shake this short has time for no more.
Tween Shake(SceneObject& hand, float strength, RandomStream& chance) {
    const float angle = chance.Range(0.F, 2 * Pi);
    const Vec2 offset = Vec2(std::cos(angle), std::sin(angle)) * strength;
    const Vec2 rest = hand.AnchoredPosition();
    return Tweens::Progress(&hand, ShakeSeconds, [=, &hand](float t) {
        hand.SetAnchoredPosition(rest + offset * (1 - std::abs(2 * t - 1)));
    });
}

}  // namespace

void EmotionAnime::PlayEmotionAnime() {
    StopEmotionAnime();

    emotionSeq = Tweens::NewSequence(this);
    for (const float tilt : {EyeTilt, -EyeTilt}) {
        emotionSeq.Append(Tweens::LocalRotate(*eyeLeft, {0, 0, tilt}, EyeSeconds))
            .Join(Tweens::LocalRotate(*eyeRight, {0, 0, -tilt}, EyeSeconds));
    }
    emotionSeq.SetLoops(Tween::Forever);

    RandomStream chance(static_cast<std::uint64_t>(Time::FrameCount()));
    browSeq = Tweens::NewSequence(this);
    for (const float height : {BrowLow, BrowHigh}) {
        browSeq.Append(Tweens::AnchorMoveY(*browLeft, height, BrowSeconds))
            .Join(Tweens::AnchorMoveY(*browRight, height, BrowSeconds))
            .Join(Shake(*handLeft, ShakeStrength, chance))
            .Join(Shake(*handRight, -ShakeStrength, chance));
    }
    browSeq.SetLoops(Tween::Forever);
}

void EmotionAnime::StopEmotionAnime() {
    emotionSeq.Kill();
    browSeq.Kill();
}

}  // namespace Main

#include "app/form/widget/EmotionAnime.h"

#include <cmath>

#include "engine/animation/Tweens.h"
#include "engine/core/Random.h"

namespace Main {
namespace {

constexpr float EyeTilt = 4.5F;
constexpr float EyeSeconds = 0.1F;
constexpr float BrowSeconds = 0.2F;

constexpr float ShakeSeconds = 0.15F;
constexpr float ShakeStrength = 1.5F;
/// Jolts a second.
constexpr float ShakeVibrato = 10;
/// How far, in degrees, a jolt may turn aside from straight back along the last.
constexpr float ShakeRandomness = 90;

/// Jolts about the hand's place, each weaker than the last and in a direction of its own, and back to the place at
/// the end. A negative strength turns every jolt round. The path is drawn once, so every loop trembles alike.
Tween Shake(SceneObject& hand, float strength, RandomStream& chance) {
    const int jolts = std::max(1, static_cast<int>(std::ceil(ShakeVibrato * ShakeSeconds)));
    const float legSeconds = ShakeSeconds / static_cast<float>(jolts + 1);
    const Vec2 rest = hand.AnchoredPosition();

    auto shake = Tweens::NewSequence(&hand);
    float degrees = chance.Range(0.F, 360.F);
    for (int jolt = 0; jolt < jolts; ++jolt) {
        const float fading = static_cast<float>(jolts - jolt) / static_cast<float>(jolts);
        const float angle = glm::radians(degrees);
        const Vec2 jolted = rest + Vec2(std::cos(angle), std::sin(angle)) * strength * fading;
        shake.Append(Tweens::AnchorMove(hand, jolted, legSeconds));
        degrees += 180 + chance.Range(-ShakeRandomness, ShakeRandomness);
    }
    return shake.Append(Tweens::AnchorMove(hand, rest, legSeconds));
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

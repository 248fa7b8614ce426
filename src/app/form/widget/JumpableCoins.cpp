/*
 * Drives a set of coins, each with an endless hop sequence of its own. InitCoin fills the list,
 * and the sequences find their coin by index, so the list must keep its size and order while hops
 * run. StartAnimation passes through StopAnimation first, which kills the running hops and
 * scatters the coins, so a second start never leaves two hops on one coin.
 */
#include "app/form/widget/JumpableCoins.h"

#include "engine/animation/Tweens.h"
#include "engine/core/Random.h"

namespace Main {
namespace {

constexpr float FlightSeconds = 1;
constexpr float RestSeconds = 2;
constexpr float StaggerSeconds = 0.1F;

/// In [-limit, limit).
float WholeWithin(int limit) {
    return static_cast<float>(Random::Range(-limit, limit));
}

}  // namespace

void JumpableCoins::InitCoin() {
    for (int i = 0; i < CoinCount; ++i) {
        SceneObject& object = coin.Instantiate(&Owner());
        object.SetActive(true);
        coins.push_back({.object = object});
    }
}

void JumpableCoins::PlaceAtBottom(Coin& placed) const {
    // Local x runs from -half.x to half.x. In an owner of 400 by 200, a coin gets an x within 200
    // of the middle and a y of -100.
    const Vec2 half = Owner().Size() / 2.F;
    placed.takeOff = {Random::Range(-half.x, half.x), -half.y, 0};
    placed.object->SetLocalPosition(placed.takeOff);
}

void JumpableCoins::ResetCoin() {
    for (Coin& each : coins) PlaceAtBottom(each);
}

void JumpableCoins::StartAnimation() {
    StopAnimation();
    for (std::size_t i = 0; i < coins.size(); ++i) coins[i].hop = Hop(i);
}

void JumpableCoins::StopAnimation() {
    for (const Coin& each : coins) each.hop.Kill();
    ResetCoin();
}

Tween JumpableCoins::Hop(std::size_t index) {
    const float reach = WholeWithin(250);
    // Measured from the bottom edge, so the peak lies 150 units or more above the owner's top.
    const float height = Owner().Size().y + static_cast<float>(Random::Range(150, 180));
    // The delay and the shortened rest add up to RestSeconds: coin 3 has 0.3 + 1.7 = 2. The rest
    // stays positive while the index is below 20.
    const float stagger = StaggerSeconds * static_cast<float>(index);

    // Start point and tilt are drawn when this callback runs, while reach and height are drawn
    // once per call of Hop.
    const auto takeOff = [this, index] {
        coins[index].object->SetActive(true);
        PlaceAtBottom(coins[index]);
        coins[index].object->SetLocalEulerAngles({0, 0, WholeWithin(90)});
    };
    const auto fly = [=, this](float t) {
        // A parabola: 0 at both ends, 1 at t = 0.5, and 0.75 at t = 0.25. It shapes the flight
        // itself, which is why the progress runs with linear ease.
        const float arc = 4 * t * (1 - t);
        coins[index].object->SetLocalPosition(coins[index].takeOff + Vec3(reach * t, height * arc, 0));
    };
    return Tweens::NewSequence(this)
        .AppendCallback(takeOff)
        .Append(Tweens::Progress(this, FlightSeconds, fly).SetEase(EEase::Linear))
        .AppendCallback([this, index] { coins[index].object->SetActive(false); })
        .AppendInterval(RestSeconds - stagger)
        .SetDelay(stagger)
        .SetLoops(Tween::Forever);
}

void JumpableCoins::Rotate(SceneObject& coinRtf, float duration) {
    Tweens::LocalRotate(coinRtf, {0, 0, WholeWithin(50)}, duration);
}

}  // namespace Main

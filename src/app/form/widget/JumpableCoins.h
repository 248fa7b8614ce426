// Coins that keep hopping out of the bottom edge of its object, to draw the eye to a button.
#pragma once

#include "common/Main.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Template.h"

namespace Main {

class JumpableCoins final : public Component {
public:
    static constexpr int CoinCount = 10;

    explicit JumpableCoins(const Template& coin) : coin(coin) {}

    /// Makes the coins. Done on creation.
    void InitCoin();
    void StartAnimation();
    void StopAnimation();
    /// Scatters the coins along the bottom edge.
    void ResetCoin();
    /// Turns a coin to a random tilt.
    static void Rotate(SceneObject& coinRtf, float duration);

protected:
    void Awake() override { InitCoin(); }
    void OnDisable() override { StopAnimation(); }

private:
    struct Coin {
        Ref<SceneObject> object;
        Vec3 takeOff{0};
        Tween hop;
    };

    void PlaceAtBottom(Coin& placed) const;
    Tween Hop(std::size_t index);

    const Template& coin;
    std::vector<Coin> coins;
};

}  // namespace Main

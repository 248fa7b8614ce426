// The tile of a coin pack, which drops into its place.
#pragma once

#include "common/ComponentController.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Builder.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace Main {

class CoinGoods final : public ComponentController {
public:
    // Set by the template, which leaves all three unseen.
    Ref<CanvasGroup> price;
    Ref<Image> icon;
    Ref<SceneObject> detail;
    /// In seconds.
    float fallTime = 0.2F;

    /// The icon lands and wobbles, the amount pops up, and then the price appears.
    Tween EntranceTween();
};

/// Makes `tile`, about 280 by 400, a pack of `coins`. Nothing of it shows before its entrance.
CoinGoods& BuildCoinGoods(Builder tile, std::string_view picture, int coins, std::string_view price);

}  // namespace Main

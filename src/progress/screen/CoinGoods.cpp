/*
 * Builds a coin pack's tile with its parts hidden and makes the tween that reveals them. The two
 * belong together: the builder leaves the icon and price at alpha 0 and the detail at scale 0, and
 * EntranceTween brings each to 1.
 */
#include "progress/screen/CoinGoods.h"

#include "app/form/Kit.h"
#include "engine/animation/Tweens.h"
#include "engine/core/Format.h"

namespace Main {

Tween CoinGoods::EntranceTween() {
    constexpr Vec2 Drop{0, 300};
    constexpr Vec2 Hop{0, 20};
    constexpr float Beat = 0.2F;
    constexpr float PriceFadeSeconds = 0.3F;
    // The squash is centred on the end of the fall. With fallTime 0.2 it runs from 0.1 to 0.3 s,
    // the wobble and the amount finish at 0.7, and the price fades in from 0.9 to 1.2. A fallTime
    // below 0.1 would put the squash's start before zero.
    const float landed = fallTime + Beat / 2;
    // Both resting places are read before the tile is moved up, since the tweens must end on them.
    const Vec2 place = Owner().AnchoredPosition();
    const Vec2 detailPlace = detail->AnchoredPosition();
    SceneObject& picture = icon->Owner();

    Owner().SetAnchoredPosition(place + Drop);
    picture.SetLocalScale({0.9F, 1.1F, 0});
    return Tweens::NewSequence(this)
        .Append(Tweens::AnchorMove(Owner(), place, fallTime))
        .Join(Tweens::Fade(*icon, 1, fallTime))
        .Insert(landed - Beat, Tweens::Scale(picture, {1.1F, 0.9F, 1}, Beat))
        .Insert(landed, Tweens::Scale(picture, {0.9F, 1.1F, 1}, Beat))
        .Insert(landed, Tweens::Scale(*detail, 1, 2 * Beat))
        .Insert(landed, Tweens::AnchorMove(*detail, detailPlace + Hop, Beat))
        .Insert(landed + Beat, Tweens::AnchorMove(*detail, detailPlace, Beat))
        .Insert(landed + Beat, Tweens::Scale(picture, 1, Beat))
        .AppendInterval(Beat)
        .Append(Tweens::Fade(*price, 1, PriceFadeSeconds));
}

CoinGoods& BuildCoinGoods(Builder tile, std::string_view picture, int coins, std::string_view price) {
    auto& goods = tile.Add<CoinGoods>();
    // The pivot at the foot keeps the icon standing on its base while its scale wobbles.
    const Builder icon = Kit::Picture(tile, "Icon", picture, {}, Color::White.WithAlpha(0)).Pivot(Anchor::Bottom);
    goods.icon = icon.At(0, -20).Get<Image>();

    const Builder detail = Kit::Picture(tile, "Detail", "kit/pill_dark", {230, 68}).At(0, -44).Scale(0);
    Kit::Picture(detail, "Coin", "result/coin", Vec2(72)).At(-86, 0);
    Kit::Label(detail, "Amount", {144, 56}).Words(FormatNumber(coins, "N0")).At(28, 0).OneLine().Tint(Color::White);
    goods.detail = *detail;

    const Builder tag = Kit::Picture(tile, "Price", "kit/button_green", {250, 112}).At(0, -146);
    Kit::Label(tag, "Text", {200, 64}, 46).Words(price).At(0, 8).OneLine().Outlined(Kit::Green.outline);
    // The group fades the button's picture and its text as one.
    goods.price = tag.Add<CanvasGroup>(0);
    return goods;
}

}  // namespace Main

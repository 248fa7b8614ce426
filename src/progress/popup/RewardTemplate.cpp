/*
 * Builds the object tree of the reward popup, with its opening clip and particles, and offers it
 * as the template RewardUIForm. BuildReward is the entry: it adds the form and an Animator whose
 * state "Reward" holds the clip from Opening, then lays out light, chest, tiles, twinkles and the
 * collecting button. The object names are a contract: the clip addresses paths such as
 * Center/Chest/Shut, and the form's element table looks up paths such as Center/Rewads/Coin/Value,
 * so a rename must be made in each place. The tiles, the open chest and TipToClose start inactive;
 * the clip turns on the chest, the form the rest.
 */
#include "app/form/Kit.h"
#include "app/service/AppState.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutGroup.h"
#include "progress/popup/RewardUIForm.h"
#include "table/effects/EffectKit.h"

namespace Main {
namespace {

using enum EEase;

// In the units of Center, which is scaled as a whole. Objects outside Center multiply it by the
// same scale to land on the same spot: at a scale of 0.8 the light goes to 160.
constexpr float ChestY = 200;
constexpr Vec2 TileSize{260, 270};

/// Hidden until the form fades it in.
Builder BuildTile(Builder tiles, std::string name, std::string captionKey) {
    const Builder tile = Kit::Picture(tiles, std::move(name), "achievement/plate_Gold", TileSize);
    Kit::Label(tile, "Caption", {212, 44}, 30)
        .Text(std::move(captionKey))
        .At(0, -90)
        .OneLine()
        .Tint(Kit::Palette::Gold);
    // Both are needed: ShowReward activates the tile and then raises its alpha from 0 to 1, while
    // a tile without a reward stays inactive.
    return tile.With<CanvasGroup>(0).Inactive();
}

void BuildValueTile(Builder tiles, std::string name, std::string_view picture, std::string captionKey) {
    const Builder tile = BuildTile(tiles, std::move(name), std::move(captionKey));
    Kit::Picture(tile, "Icon", picture, Vec2(116)).At(0, 54);
    // Left without text, because the form writes the amount here through the path that ends in
    // /Value.
    Kit::Label(tile, "Value", {212, 72}, 58).At(0, -38).OneLine().Outlined();
}

void BuildTiles(Builder tiles) {
    // Three columns of 260 with two gaps of 24 take 828 of the 900 units that BuildReward gives
    // the grid.
    tiles.Add<GridLayoutGroup>(3, TileSize, Vec2(24)).childAlignment = Anchor::Top;
    BuildValueTile(tiles, "Coin", "home/coins", "Coins");
    BuildValueTile(tiles, "Undo", "home/undo", "RewardUndo");
    // The theme tile has a picture in place of a number. ShowSprite keeps the height of 166 and
    // adapts the width to the sprite.
    BuildTile(tiles, "Sprite", "RewardTheme").Child("Image", {110, 166}).At(0, 24).With<Image>();
    BuildValueTile(tiles, "AchievementPoint", "result/trophy", "RewardPoints");
    BuildValueTile(tiles, "AchievementExp", "result/star", "RewardExp");
    BuildValueTile(tiles, "ThemePoint", "home/theme", "RewardThemePoints");
}

ParticleSettings Twinkles() {
    return {.sprites = {Sprite::Find("particle/sparkle")},
            .colors = {EffectKit::Gold, EffectKit::PaleGold, Color::White},
            .additive = true,
            .rate = 14,
            .loop = true,
            .lifetime = {0.8, 1.4},
            .speed = {20, 70},
            .size = {28, 72},
            .spin = {-60, 60},
            .sizeOverLife = {{0, 0}, {0.4, 1, OutQuad}, {1, 0, InQuad}}};
}

// A single burst of 22 that waits for the clip to play it. The directions spread 35 degrees to
// either side of 90.
ParticleSettings CoinFountain() {
    return {.sprites = {Sprite::Find("result/coin"), Sprite::Find("result/star")},
            .burst = 22,
            .duration = 0,
            .direction = MinMax(55, 125),
            .lifetime = {0.8, 1.1},
            .speed = {800, 1500},
            .size = {44, 76},
            .spin = {-200, 200},
            .tumble = {0, 400},
            .gravity = 2600};
}

/// The chest rattles, crouches and bursts open.
Clip Opening(float lightScale) {
    // The moment of bursting. The shut chest vanishes, the open one appears, the coins fly and the
    // flash starts to grow on this one value, so they stay together when it is changed.
    constexpr float Burst = 0.35F;
    Clip clip;
    clip["Center/Chest"]
        .Turn({{0, 0}, {0.06, 7}, {0.14, -7}, {0.22, 5}, {0.28, 0}})
        .ScaleXY({{0.2, {1, 1}}, {Burst, {1.15, 0.8}, OutQuad}, {0.47, {0.95, 1.2}, OutQuad}, {0.8, {1, 1}, OutBack}});
    clip["Center/Chest/Shut"].Active({{0, true}, {Burst, false}});
    clip["Center/Chest/Open"].Active({{0, false}, {Burst, true}});
    clip["Center/Fountain"].PlayParticles(Burst);
    clip["Center/Flash"].Scale({{Burst, 0}, {0.85, 1, OutCubic}}).Alpha({{0.45, 1}, {0.85, 0}});
    // BGLight lies outside Center, so its scale has to end at the screen's scale; ending at 1
    // would make it too large or too small beside the chest.
    clip["BGLight"].Scale({{0.25, 0}, {0.75, lightScale, OutBack}});
    return clip;
}

void BuildChest(Builder center) {
    EffectKit::Light(center, "Flash", "fx/shockwave", Vec2(1100), EffectKit::PaleGold).At(0, ChestY).Scale(0);
    const Builder chest = center.Child("Chest").At(0, ChestY - 180);  // It squashes towards its foot.
    // The parent sits at 200 - 180 = 20 and the pictures 180 above it, so they are centred on
    // ChestY. When the parent is squashed to 0.8, their centre sinks to 20 + 144 = 164 while the
    // foot barely moves.
    Kit::Picture(chest, "Shut", "home/chest", Vec2(400)).At(0, 180);
    Kit::Picture(chest, "Open", "home/chest_open", Vec2(400)).At(0, 180).Inactive();
    center.Child("Fountain", {160, 20}).At(0, ChestY + 60).With<ParticleSystem>(CoinFountain());
}

/// The whole screen. The form shows it once a tap would collect.
void BuildTip(Builder tip) {
    tip.Stretch().Inactive().Add<Button>().sinksWhenPressed = false;
    Clip pulse;
    // Ends at the alpha it starts with, so the loop has no jump.
    pulse[""].Alpha({{0, 0.35}, {0.6, 1, InOutSine}, {1.4, 0.35, InOutSine}});
    Kit::Label(tip, "Text", {760, 90}, Kit::FontSize::Title)
        .Text("TapToCollect")
        .At(0, -720)
        .OneLine()
        .Outlined()
        .With<Animation>(pulse.Loop(), EAutoPlay::OnEnable);
}

void BuildReward(Builder form) {
    const float fit = Service<AppState>().resolutionWholeScale;
    // The card back is the default picture of a theme reward, for openers that set none.
    AddForm<RewardUIForm>(form, {EUIOpenType::Over}).rewardSprite = Sprite::Find("card/back");
    form.Add<Animator>().AddState("Reward", Opening(fit));

    // There is no panel, so the mask alone would let the screen's words show through the popup's.
    form.Child("Shade").Stretch().With<Image>(Color::Hex(0x140f3a, 0.8F));
    const Builder light = form.Child("BGLight").At(0, ChestY * fit).Scale(0);
    EffectKit::Light(light, "Rays", "fx/rays", Vec2(1300), EffectKit::Gold.WithAlpha(0.8F));
    EffectKit::Light(light, "Glow", "fx/glow", Vec2(900), EffectKit::Gold.WithAlpha(0.6F));

    const Builder center = form.Child("Center").Scale(fit);
    BuildChest(center);
    Kit::Banner(center, 640, {0, 560}).Text("Reward");
    BuildTiles(center.Child("Rewads", {900, 0}).At(0, -50));

    form.Child("Effect", {860, 700}).At(0, ChestY * fit).Scale(fit).With<ParticleSystem>(Twinkles());
    BuildTip(form.Child("TipToClose"));
}

const Template RewardTemplate{"RewardUIForm", BuildReward};

}  // namespace
}  // namespace Main

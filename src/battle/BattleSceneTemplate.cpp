/*
 * Builds the battle scene: a controller on the root, a canvas that holds the play order ring, and
 * the trails. BuildRing fills in the ring's pictures, image and particles, and BuildBattleScene
 * stores the finished ring and trails in the controller's fields.
 */
#include <fmt/format.h>

#include "battle/BattleController.h"
#include "battle/PlayOrderRing.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/EnumNames.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "table/TableLayout.h"
#include "table/effects/PlayOrderTrail.h"

namespace Main {
namespace {

/// Between the bottom form and the table form.
constexpr int RingOrder = 5;
constexpr float RingRadius = 240;

PlayOrderRing& BuildRing(Builder root) {
    auto& ring = root.Add<PlayOrderRing>();
    // A colour's enum value is its slot, so it must stay below the array's size, or at() throws.
    // PlayOrderRing::SetTexture finds the pictures by SuitExt::Index, which has to agree with this
    // cast.
    for (const ESuit suit : SuitExt::ColorSuit) {
        ring.SuitImgs.at(static_cast<std::size_t>(suit)) = Sprite::Find(fmt::format("table/ring_{}", EnumName(suit)));
    }
    ring.image = root.Child("Arrows").Add<Image>(ring.SuitImgs.front(), Color::White.WithAlpha(0));
    ring.playOrderPss.emplace_back(root.Child("Sparkles", Vec2(2 * RingRadius))
                                       .Add<ParticleSystem>(ParticleSettings{
                                           .sprites = {Sprite::Find("particle/sparkle"), Sprite::Find("particle/dot")},
                                           .additive = true,
                                           .rate = 9,
                                           .loop = true,
                                           .shape = EEmitterShape::Ring,
                                           .lifetime = {0.8F, 1.4F},
                                           .speed = {0, 18},
                                           .size = {12, 30},
                                           .alphaOverLife = {{0, 0}, {0.3F, 0.7F}, {1, 0}}}));
    return ring;
}

void BuildBattleScene(Builder scene) {
    auto& controller = scene.Add<BattleController>();
    const auto canvas = scene.Child("Ring").With<Canvas>(RingOrder).With<CanvasScaler>();
    const auto felt = canvas.Child("Felt").Scale(TableLayout::Scale());
    // The ring starts inactive as well as transparent. Its own methods change the image's alpha
    // but not this object's active flag, so showing it takes both.
    controller.ring = BuildRing(felt.Child("PlayOrder").At(TableLayout::DiscardPile).Inactive());
    // The trails hang beside the canvas and not under it, so the felt's scale does not reach them.
    controller.trailManager = BuildPlayOrderTrails(scene.Child("Trails"));
}

const Template BattleSceneTemplate{"BattleScene", BuildBattleScene};

}  // namespace
}  // namespace Main

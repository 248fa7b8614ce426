/*
 * Builds the table's scene objects and hands them to GuidanceTable through its public references.
 * Parts that the tutorial introduces later start at scale 0 or inactive, and the table's methods
 * pop them up or switch them on. The seats come before the card effects, which are given their
 * heads, and the suit selector comes before the lookup of its "Common" part.
 */
#include <fmt/format.h>

#include "app/form/Kit.h"
#include "app/form/widget/AutoRotate.h"
#include "app/form/widget/RightHandController.h"
#include "engine/animation/Animation.h"
#include "rules/definition/Constants.h"
#include "table/TableLayout.h"
#include "table/effects/CardEffects.h"
#include "table/wheel/CustomSuitAnims.h"
#include "table/wheel/CustomSuitSelector.h"
#include "tutorial/GuidanceForms.h"
#include "tutorial/GuidanceTable.h"

namespace Main {
namespace {

GuidanceTable::SeatParts BuildSeatParts(Builder table, EUnit unit) {
    const int index = UnitExt::Index(unit);
    const auto seat = table.Child(fmt::format("Unit{}", index)).At(TableLayout::Heads[index]).Scale(0);
    if (unit == UnitExt::Human) seat.With<RightHandController>();
    const auto glow = Kit::Picture(seat, "Turn", "table/turn_glow").With<AutoRotate>(-60).Inactive();
    const auto head = Kit::Head(seat, "Head", 160, unit == UnitExt::Human);
    head.Find("Avatar").Get<Image>().SetSprite(Guidance::AvatarOf(unit));
    const auto badge = Kit::Picture(seat, "Points", "kit/badge", {132, 66}).At(0, -72).Scale(0);
    Kit::Label(badge, "Text", {104, 56}).OneLine().Tint(Color::White);
    // The head handed over is the whole seat and not just its "Head" picture, so the turn glow and
    // the badge grow with it. The badge has a zero scale of its own and stays hidden until the
    // hands are revealed.
    return {*seat, *glow, *badge};
}

void BuildOne(Builder table, GuidanceTable& stage) {
    stage.oneButton = *Kit::Picture(table, "One", "table/one").At(432, -395).Scale(0).With<RightHandController>();
    const auto call = Kit::Picture(table, "Call", "table/one_burst").At(260, -210).Scale(0).With<RightHandController>();
    using enum EEase;
    Clip clip;
    // Grows to 1.2 in 0.3 seconds while turning upright, holds until 1.1, and is back at 0 by
    // 1.35, so it needs no call to hide it.
    clip[""].Scale({{0, 0}, {0.3, 1.2, OutBack}, {1.1, 1.2}, {1.35, 0, InBack}}).Turn({{0, -25}, {0.4, 0, OutBack}});
    stage.oneCall = call.Add<Animation>(clip);
}

}  // namespace

GuidanceTable& BuildGuidanceTable(Builder table) {
    auto& stage = table.Add<GuidanceTable>();
    const auto ring = Kit::Picture(table, "Ring", "table/ring_Red", {0, 0}, Constants::Colors::WhiteClear);
    stage.ring = ring.At(TableLayout::DiscardPile).With<AutoRotate>(-70).Get<Image>();

    const auto drawPile = table.Child("DrawPile").At(TableLayout::DrawPile).Scale(0.62F).With<RightHandController>();
    Kit::Picture(drawPile, "Deck", "card/deck").At(0, -15);
    stage.drawPile = *drawPile;
    const auto discardPile = table.Child("DiscardPile").At(TableLayout::DiscardPile);
    Kit::Picture(discardPile, "Slot", "table/slot").Scale(0.9F);
    stage.discards = *table.Child("Discards");
    stage.heldCards = *table.Child("Held");

    std::array<SceneObject*, UnitExt::Count> heads{};
    for (const EUnit unit : UnitExt::All) {
        const int index = UnitExt::Index(unit);
        stage.seats[index] = BuildSeatParts(table, unit);
        heads[index] = stage.seats[index].head.Get();
    }
    BuildOne(table, stage);
    stage.effects = BuildCardEffects(table.Child("CardEffects"), *discardPile, heads);

    const auto wheels = table.Child("Wheels").At(TableLayout::DiscardPile);
    BuildCustomSuitSelector(wheels);
    stage.wheel = wheels.Find("Common").Get<CustomSuitAnims>();
    // An empty child that PositionOf can find by the path "Wheels/Yellow".
    wheels.Child("Yellow").At(130, 100);  // For the hand to point at.
    return stage;
}

}  // namespace Main

#include "app/form/widget/RightHandController.h"
#include "engine/animation/Animation.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "table/TableLayout.h"
#include "table/arrange/TransformUtils.h"
#include "table/card/PileComponent.h"
#include "table/effects/CardEffects.h"
#include "table/middle/BattleMiddleUIForm.h"
#include "table/middle/CardSorting.h"
#include "table/middle/DealAnimations.h"
#include "table/middle/DrawPileEffect.h"
#include "table/middle/FunctionCardEffects.h"
#include "table/middle/HandScroll.h"
#include "table/middle/PlusAccumulate.h"
#include "table/middle/ScoreReveal.h"
#include "table/middle/Table.h"
#include "table/middle/TurnAnimations.h"

namespace Main {
namespace {

using TableLayout::CardSize;
using TableLayout::OnTable;

constexpr float DrawPileScale = 0.62F;
constexpr float DiscardPileScale = 0.9F;
constexpr float ComputerHandScale = 0.45F;

void BuildDrawPile(Builder root, Table& table) {
    const auto onPile = [&](std::string name) {
        return root.Child(std::move(name), CardSize)
            .At(TableLayout::DrawPile)
            .Scale(DrawPileScale)
            .With<RightHandController>();
    };
    auto& effect = root.Add<DrawPileEffect>();
    table.drawPileEffect = effect;

    const auto base = onPile("Base").With<Image>("table/slot");
    effect.min = Sprite::Find("card/outline").Size();
    effect.max = effect.min + Vec2(0, Table::DrawPilePlace(DrawPileEffect::FullPile).y);
    Clip pulse;
    pulse[""].Alpha({{0, 1}, {0.5, 0.55, EEase::InOutSine}, {1, 1, EEase::InOutSine}});
    // It stands on the foot of the pile, and grows upwards with it.
    effect.hintRT = *base.Child("Hint", effect.min)
                         .Pivot(Anchor::Bottom)
                         .At(0, -effect.min.y / 2)
                         .With<Image>("card/outline")
                         .With<Animation>(pulse.Loop(), EAutoPlay::OnEnable)
                         .Inactive();

    table.drawPile = *onPile("DrawPile").With<PileComponent>(EPileType::DrawPile);

    effect.arrowsStartPos = TableLayout::DrawPile + Vec2(0, 172);
    effect.arrows = *root.Child("Arrows").With<Image>("table/draw_arrow").Inactive();
}

/// The seat's object is where its hand rests; the head lies off from it.
Seat BuildComputerSeat(Builder form, EUnit unit) {
    const int index = UnitExt::Index(unit);
    // The side seats' cards have their tops towards the middle of the table.
    constexpr std::array<float, UnitExt::Count> HandTurns{0, -90, 0, 90};
    const Vec2 rest{ScoreReveal::HandPilePosY[index], 0};
    const Vec2 origin = TableLayout::Hands[index] - rest;

    const auto seat = OnTable(form.Child(fmt::format("Unit{}", index)), origin);
    seat.Child("OneEffect").At(rest).Turn(HandTurns[index]).Scale(ComputerHandScale);
    seat.Child("HandPile").At(rest).Turn(HandTurns[index]).Scale(ComputerHandScale);
    seat.Child("TableCard").At(TableLayout::Heads[index] - origin);
    return BuildSeat(seat, unit);
}

/// The fan is measured by the screen's width, so it does not shrink with the table. It lies over everything else of
/// the seat, for the sake of a card that is being dragged.
Seat BuildHumanSeat(Builder form) {
    const Vec2 origin = TableLayout::Hands[0];
    const auto seat = form.Child("Unit0").At(origin);
    seat.Child("OneEffect").At(TransformUtils::CalculatePosAndRot(0, TransformUtils::FanRadius).pos);
    seat.Child("TableCard")
        .At(TableLayout::Heads[0] * TableLayout::Scale() - origin)
        .Scale(TableLayout::Scale())
        .With<RightHandController>();
    seat.Child("HandPile").With<HandScroll>();
    return BuildSeat(seat, UnitExt::Human);
}

void BuildEffects(Builder effects, Table& table) {
    std::array<SceneObject*, UnitExt::Count> heads{};
    std::ranges::transform(table.seats, heads.begin(), [](const Seat& seat) { return seat.head.Get(); });
    table.cardEffects = BuildCardEffects(effects, *table.discardPile, heads);
    table.plusAccumulate = View::BuildPlusAccumulate(effects.Child("PlusAccumulate").At(0, -150));
}

// Cards are drawn in the order of their piles here, and belong to the pile for which they are heading.
void BuildBattleMiddle(Builder form) {
    AddForm<BattleMiddleUIForm>(form, {EUIOpenType::Cover});
    auto& table = form.Add<Table>();

    BuildDrawPile(OnTable(form.Child("DrawPileRoot"), {0, 0}), table);
    table.discardPile = *OnTable(form.Child("DiscardPile"), TableLayout::DiscardPile, DiscardPileScale)
                             .Size(CardSize)
                             .With<PileComponent>(EPileType::DiscardPile);
    table.waitingPile =
        *OnTable(form.Child("WaitingPile"), TableLayout::WaitingRow).With<PileComponent>(EPileType::WaitingPile);
    for (const EUnit unit : ComputerSeats) table.seats[UnitExt::Index(unit)] = BuildComputerSeat(form, unit);
    table.seats[0] = BuildHumanSeat(form);
    BuildEffects(OnTable(form.Child("CardEffects"), {0, 0}), table);

    auto& sorting = form.Add<CardSorting>(table, *table.seats[0].handPile->Get<HandScroll>());
    form.With<DealAnimations>(table).With<TurnAnimations>(table, sorting);
    form.With<FunctionCardEffects>(table).With<ScoreReveal>(table);
}

const Template BattleMiddleTemplate{"BattleMiddleUIForm", BuildBattleMiddle};

}  // namespace
}  // namespace Main

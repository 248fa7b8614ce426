/*
 * Lays out the bottom form of the battle: a background, the table picture and named, empty
 * position markers for seats and piles.
 */
#include "app/form/Kit.h"
#include "app/form/widget/RightHandController.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "table/TableLayout.h"
#include "table/form/BattleBottomUIForm.h"

namespace Main {
namespace {

void BuildBattleBottom(Builder form) {
    AddForm<BattleBottomUIForm>(form, {EUIOpenType::Cover});
    form.Child("Background").Stretch().With<Image>("scene/background", EImageFit::Cover);

    // The scale is set on the picture alone and not on its parent, so marker positions that follow
    // the picture are multiplied by it one by one.
    const float scale = TableLayout::Scale();
    const auto table = form.Child("Table");
    Kit::Picture(table, "TableImage", "scene/table").Scale(scale);
    for (std::size_t seat = 0; seat < UnitExt::Count; ++seat) {
        table.Child(fmt::format("Unit{}", seat)).At(TableLayout::Heads[seat] * scale);
        // All four discard markers share one spot.
        table.Child(fmt::format("DiscardPos{}", seat)).At(TableLayout::DiscardPile * scale);
    }
    table.Find("Unit0").With<RightHandController>();
    table.Child("PlayerHandPos").At(TableLayout::Hands.front());
    table.Child("DrawPos").At(TableLayout::DrawPile * scale).With<RightHandController>();
}

const Template BattleBottomTemplate{"BattleBottomUIForm", BuildBattleBottom};

}  // namespace
}  // namespace Main

/*
 * Finds seats and hangs card views under the piles. A view's parent says in which pile it lies and
 * its place among the siblings how high, so the methods here change the parent together with the
 * pose. LiftInto prepares a card for a flight, while AddToPile and ResetAllCardsDrawPile put it
 * down without one.
 */
#include "table/middle/Table.h"

#include "engine/core/Architecture.h"
#include "rules/definition/Constants.h"
#include "table/arrange/ArrangeStrategies.h"
#include "table/card/ICardSystem.h"

namespace Main {
namespace {

/// From a card of the draw pile to the one under it.
constexpr Vec3 DrawCardDelta{0, -0.25F, 0.5F};

}  // namespace

const Seat& Table::SeatOf(EUnit unit) const {
    if (!UnitExt::IsSeat(unit)) throw std::out_of_range("unit");
    return seats[UnitExt::Index(unit)];
}

Vec3 Table::DrawPilePlace(int step) {
    // Each card lies a little higher and nearer than the one under it: step 4 gives (0, 1, -2).
    return static_cast<float>(-step) * DrawCardDelta;
}

ViewCard& Table::ViewOf(const Card& card) {
    return GetSystem<ICardSystem>()->EnsureCard(card);
}

ViewCard& Table::LiftInto(SceneObject& pile, const Card& card) {
    ViewCard& view = ViewOf(card);
    // Without EKeep::Local, unlike in AddToPile, so the flight that follows starts from where the
    // card was seen.
    view.Owner().SetParent(&pile);
    view.Owner().SetAsLastSibling();
    return view;
}

void Table::AddToPile(ViewCard& view, EPileType pile, EUnit unit) const {
    SceneObject& object = view.Owner();
    const bool isFaceUp = pile == EPileType::DiscardPile || pile == EPileType::WaitingPile;
    object.SetLocalEulerAngles(isFaceUp ? Vec3(0) : Constants::Global::CardBackUpRot);
    switch (pile) {
        case EPileType::DrawPile:
            object.SetParent(drawPile.Get(), EKeep::Local);
            object.SetAsLastSibling();
            // The count already includes this card, hence the - 1: the first card gets step 0.
            // This holds only while the pile has no children but cards.
            object.SetLocalPosition(DrawPilePlace(drawPile->ChildCount() - 1));
            break;
        case EPileType::DiscardPile: object.SetParent(discardPile.Get(), EKeep::Local); break;
        case EPileType::HandPile: object.SetParent(SeatOf(unit).handPile.Get(), EKeep::Local); break;
        case EPileType::WaitingPile:
            object.SetParent(waitingPile.Get(), EKeep::Local);
            object.SetLocalScale(WaitingCardArrangeStrategy::CardScale);
            break;
        case EPileType::None: break;
    }
}

void Table::ResetAllCardsDrawPile() const {
    GetSystem<ICardSystem>()->ForeachAllCards([this](ViewCard& view) {
        SceneObject& object = view.Owner();
        object.SetParent(drawPile.Get(), EKeep::Local);
        object.SetLocalPosition(Vec3(0));
        object.SetLocalEulerAngles(Constants::Global::CardBackUpRot);
        // Undoes the smaller or larger scale that a card may have kept from the waiting row.
        object.SetLocalScale(1);
    });
}

void Table::CloseAllOneEffect() const {
    for (const Seat& seat : seats) seat.oneGlow->SetOneEffectActive(false);
}

}  // namespace Main

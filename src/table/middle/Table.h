// The piles, seats and widgets of the table form, as its template wired them, and how cards lie in the piles.
#pragma once

#include "table/card/ViewCard.h"
#include "table/seat/Seat.h"

namespace Main {

class CardEffects;
class DrawPileEffect;

namespace View {
class PlusAccumulate;
}

inline constexpr std::array ComputerSeats{EUnit::_1, EUnit::_2, EUnit::_3};

/// A card view always hangs under the pile on which it lies, and a pile has no other children.
class Table final : public Component {
public:
    Ref<SceneObject> drawPile;
    Ref<SceneObject> discardPile;
    Ref<SceneObject> waitingPile;
    std::array<Seat, UnitExt::Count> seats;
    Ref<DrawPileEffect> drawPileEffect;
    Ref<CardEffects> cardEffects;
    Ref<View::PlusAccumulate> plusAccumulate;

    /// Throws for what is no seat.
    const Seat& SeatOf(EUnit unit) const;

    /// Where in the draw pile the card lies that has `step` cards under it.
    static Vec3 DrawPilePlace(int step);
    /// The card's view, which is made on the draw pile if it has none.
    static ViewCard& ViewOf(const Card& card);
    /// Hangs the card's view under `pile`, on top of the others, without moving it on the screen.
    static ViewCard& LiftInto(SceneObject& pile, const Card& card);

    /// Lays a new view in a pile, at rest.
    void AddToPile(ViewCard& view, EPileType pile, EUnit unit) const;
    /// Puts every view at the foot of the draw pile, face down, at once.
    void ResetAllCardsDrawPile() const;
    /// Fades out the last-card glow of every seat.
    void CloseAllOneEffect() const;
};

}  // namespace Main

// Where every card is. Whatever card of the deck is in none of these piles lies under the top discard.
#pragma once

#include "common/Bindables.h"
#include "engine/core/Observable.h"
#include "rules/definition/CardsGroup.h"
#include "rules/definition/GameEnv.h"
#include "rules/definition/ISavedBattlePart.h"

namespace Main {

class IPileInfo : public ISavedBattlePart {
public:
    /// The top card is the next to be drawn.
    virtual StackProperty<Card>& DrawPile() = 0;
    /// The top discard.
    virtual Observable<DiscardInfo>& DiscardPile() = 0;
    /// The hands, by seat.
    virtual ArrayProperty<CardsGroup>& PlayerPile() = 0;
    /// The human's cards that are out of the hand but not yet played: just drawn, or staged with the main card first.
    virtual ListProperty<Card>& WaitingPile() = 0;

    /// Empties every pile.
    virtual void Clear() = 0;

    /// Throws for what is no seat.
    CardsGroup& Hand(EUnit unit) { return PlayerPile().Get()[UnitExt::Index(unit)]; }
    /// The cards of the draw pile, the hands and the waiting row, and the top discard.
    CardList PlacedCards();
};

}  // namespace Main

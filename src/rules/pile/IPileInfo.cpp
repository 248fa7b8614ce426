/*
 * Copies the cards of the piles into one list and leaves the piles unchanged.
 */
#include "rules/pile/IPileInfo.h"

namespace Main {

CardList IPileInfo::PlacedCards() {
    CardList cards = DrawPile()->ToArray();
    for (const CardsGroup& hand : PlayerPile().Get()) std::ranges::copy(hand.ToList(), std::back_inserter(cards));
    std::ranges::copy(WaitingPile().Get(), std::back_inserter(cards));
    // A null top discard is no card and is left out.
    if (const Card top = DiscardPile().Get().card; top.IsNotNull()) cards.push_back(top);
    return cards;
}

}  // namespace Main

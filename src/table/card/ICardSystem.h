// The registry of card views: one for each card of the deck, kept for the whole battle.
#pragma once

#include <functional>

#include "engine/core/Task.h"
#include "rules/definition/Card.h"

namespace Main {

class ViewCard;

class ICardSystem {
public:
    virtual ~ICardSystem() = default;

    /// Unless there are views already, lays the deck out as the draw pile, in the model and on the table.
    virtual Task<> InitCards() = 0;
    /// Makes the views of a resumed battle, from the saved piles.
    virtual Task<> LoadCards() = 0;
    /// Null when no view has this `Card::Id`.
    virtual ViewCard* GetCard(int id) const = 0;
    /// The card's view. A card that a change of rules has brought into the battle gets one now, in `newIn`: face down
    /// on the draw pile, or hidden under the discard pile.
    virtual ViewCard& EnsureCard(const Card& card, EPileType newIn = EPileType::DrawPile) = 0;
    /// Empties the pile models and destroys every view. Whatever awaits this system is cancelled.
    virtual void ClearAllCards() = 0;
    /// Completes after the time of a fade, also when `isDirectly`.
    virtual Task<> SetAllCardsVisible(bool isVisible, bool isDirectly) = 0;
    /// In the order in which the views were made.
    virtual void ForeachAllCards(const std::function<void(ViewCard&)>& handle) const = 0;
    virtual Task<> SetAllCardsMask(bool isMask, bool isDirect, float duration) = 0;
    /// Shows the chosen colour on the wild card with this id, if it has a view.
    virtual void ChangeBlackSuit(ESuit suit, int id) = 0;
};

}  // namespace Main

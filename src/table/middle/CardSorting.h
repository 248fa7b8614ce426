// Moves the cards of a hand, or of the waiting row, to the places that the arrangement gives them.
#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"
#include "rules/definition/PlayRecords.h"
#include "table/middle/HandLayout.h"

namespace Main {

class HandScroll;
class Table;

/// Cards come from wherever they are, all at once. A new pass over a hand or the row stops the one before it.
class CardSorting final : public Component {
public:
    CardSorting(Table& table, HandScroll& handScroll) : table(table), handScroll(handScroll) {}

    /// A seat's cards in the order in which its hand shows them.
    static CardList SortedHand(EUnit unit);

    /// Completes 100 ms after the cards have come to rest.
    Task<> SortHandCards(EUnit unit, CardPlayableInfo playableInfo, HandLayout layout);
    Sequence SortHandCardsTween(EUnit unit, const CardPlayableInfo& playableInfo, const HandLayout& layout);
    Task<> SortWaitingCards(CardPlayableInfo playableInfo, float duration, bool waitingSort);

private:
    Sequence AddSortWaitingCardTween(const Card& card, const CardTrans& place, int index, float duration) const;

    Table& table;
    HandScroll& handScroll;
};

}  // namespace Main

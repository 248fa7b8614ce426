// What happens to the deck as a whole: it is stacked, dealt, rebuilt from the discards and gathered up again.
#pragma once

#include "engine/core/Task.h"
#include "engine/scene/Component.h"
#include "rules/definition/PlayRecords.h"

namespace Main {

class Table;

class DealAnimations final : public Component {
public:
    explicit DealAnimations(Table& table) : table(table) {}

    Task<> Shuffle();
    /// The four hands hold `cardCount` cards between them, and each as many as the others.
    Task<> Deal(int cardCount);
    Task<> DrawToDiscard(Card card);
    Task<> DoReshuffle(DrawCardInfo drawCardInfo);
    Task<> RoundOverCollectCards();

private:
    using DealOrder = std::array<EUnit, UnitExt::Count>;

    static DealOrder SeatsFromDealer();
    void StackDealtCardsOnTop(const DealOrder& seats, int cardCount) const;

    Table& table;
};

}  // namespace Main

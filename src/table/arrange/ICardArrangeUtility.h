// Works out where the cards of a hand or of the waiting row come to rest. It moves nothing.
#pragma once

#include <optional>

#include "rules/definition/PlayRecords.h"

namespace Main {

class ICardArrangeUtility {
public:
    virtual ~ICardArrangeUtility() = default;

    /// One place in the seat's hand pile for each of `allCards`. With `isExpand`, a large hand of the human's opens a
    /// gap after each playable card, and is slid to bring `rotToCard`, or else the first playable card, into view.
    virtual std::vector<CardTrans> GetCardArrange(EUnit unit, const CardList& allCards,
                                                  const CardPlayableInfo& playableInfo, bool isExpand = false,
                                                  std::optional<Card> rotToCard = {}) = 0;
    /// One place in the waiting row for each of the selection's waiting cards.
    virtual std::vector<CardTrans> GetWaitingArrange(const CardPlayableInfo& playableInfo) const = 0;
};

}  // namespace Main

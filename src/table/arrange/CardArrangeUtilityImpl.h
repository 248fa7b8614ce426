// Hands each seat to its arrangement.
#pragma once

#include "table/arrange/ArrangeStrategies.h"
#include "table/arrange/ICardArrangeUtility.h"

namespace Main {

class CardArrangeUtilityImpl final : public ICardArrangeUtility {
public:
    // Reads the screen's size, which must be known by then.
    CardArrangeUtilityImpl();

    std::vector<CardTrans> GetCardArrange(EUnit unit, const CardList& allCards, const CardPlayableInfo& playableInfo,
                                          bool isExpand, std::optional<Card> rotToCard) override;
    std::vector<CardTrans> GetWaitingArrange(const CardPlayableInfo& playableInfo) const override;

private:
    // Sets the ends of the shared line for one computer seat.
    void SettleLineArrange(EUnit unit);

    FlexibleCircleArrangeStrategy flexibleCircleArrangeStrategy;
    // Holds the ends of the seat asked for last, so a result counts only for the seat just
    // settled.
    DenseLineArrangeStrategy denseLineArrangeStrategy;
    WaitingCardArrangeStrategy waitingCardArrangeStrategy;
};

}  // namespace Main

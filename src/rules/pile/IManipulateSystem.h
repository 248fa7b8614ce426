// Quietly helps a new or losing player by reordering the draw pile. It never adds, removes or changes a card.
#pragma once

#include "rules/definition/Enums.h"

namespace Main {

class IManipulateSystem {
public:
    virtual ~IManipulateSystem() = default;

    /// May stack the human's hand. The draw pile holds the whole deck.
    virtual bool ManipulateBeforeDeal() = 0;
    /// May put good cards where a draw of the human's will take them.
    virtual bool ManipulateBeforeDraw(int drawNum, EUnit drawUnit) = 0;
};

}  // namespace Main

// The changes that a round makes to the game environment. Each writes the record once.
#pragma once

#include "rules/definition/Card.h"

namespace Main {

class IGameEnvSystem {
public:
    virtual ~IGameEnvSystem() = default;

    /// Makes the card the one to follow.
    virtual void UpdateCard(const Card& card) = 0;
    /// Adds to the pending forced draw, which counts as one skip however high it is.
    virtual void AddForceDraw(int num, ECardValue plusLevel) = 0;
    virtual void AddForcePass(int num) = 0;
    /// Changes the direction `num` times.
    virtual void ReversePlayOrder(int num) = 0;
    virtual void NeedCustomSuit(bool customSuit) = 0;
    /// Sets the colour to follow, and nothing else.
    virtual void SetSuit(ESuit suit) = 0;
    /// Consumes one skip, and the whole forced draw.
    virtual void ReduceForcePass() = 0;
    virtual void SetCallOne() = 0;
    virtual void ClearCallOne() = 0;
    virtual void SetClockwiseChange(bool isClockwiseChange) = 0;
    virtual void SetPunchEffect(bool punchEffect) = 0;
};

}  // namespace Main

// The reorderings of a draw pile that favour the human. A pile is listed top first.
#pragma once

#include "rules/definition/Card.h"

namespace Main {

/// What a stacked hand is to hold. The rest of it is random.
struct DealScheme {
    int WildNum = 0;
    int SamePointNumA = 0;  ///< Cards of one number.
    int SamePointNumB = 0;  ///< Cards of a second number.
    int DiscardAllNum = 0;  ///< A discard-all card and cards that go with it.
};

namespace PileStacking {

/// Reorders a whole deck so that the deal gives the human a hand of the scheme. What the deck lacks is left to chance.
CardList StackDeal(CardList pile, const DealScheme& scheme);

/// Whether the pile holds `drawNum` good cards.
bool CanArrangeDraw(const CardList& pile, int drawNum, const Card& leader);

/// Moves one to three good cards among the top `drawNum`. Throws unless `CanArrangeDraw`.
CardList ArrangeDraw(CardList pile, int drawNum, const Card& leader);

}  // namespace PileStacking
}  // namespace Main

// The reorderings of a draw pile that favour the human. A pile is listed top first.
#pragma once

#include <span>
#include <vector>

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

/// The schemes that a deal is stacked by: one set for the basic rules, another once a discard-all card is in play.
std::span<const DealScheme> DealSchemes(bool discardAll);

struct StackedDeal {
    CardList pile;
    CardList hand;  ///< The cards chosen for the human, in the order that the deal gives them.
};

/// Reorders a whole deck so that the deal gives the human a hand of the scheme. What the deck lacks is left to chance.
StackedDeal StackDeal(CardList pile, const DealScheme& scheme);

/// Whether the pile holds `drawNum` good cards.
bool CanArrangeDraw(const CardList& pile, int drawNum, const Card& leader);

struct ArrangedDraw {
    CardList pile;
    std::vector<int> positions;  ///< Where the arranged cards lie in the draw, counted from the top.
};

/// Moves one to three good cards among the top `drawNum`. Throws unless `CanArrangeDraw`.
ArrangedDraw ArrangeDraw(CardList pile, int drawNum, const Card& leader);

}  // namespace PileStacking
}  // namespace Main

// Which cards there are.
#pragma once

#include "rules/definition/Card.h"

namespace Main {

/// The optional cards of a deck.
struct DeckOptions {
    bool sameDiscard = false;
    bool doubleDiscard = false;
    bool punch = false;
};

/// The cards that each seat is dealt.
inline constexpr int DealtHandSize = 7;

/// The deck in its fixed order: 108 cards, and 140 with every option.
CardList BuildDeck(DeckOptions options);

/// Whether the card is in the deck under some choice of rules.
bool IsRealCard(const Card& card);

}  // namespace Main

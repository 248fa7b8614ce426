/*
 * Builds the deck from the chosen options and checks cards against the fullest deck possible.
 * Copies of a face are numbered from 0, which keeps their ids distinct. The real-card check relies
 * on BuildDeck alone, so a card added there under a new option must also be switched on in
 * IsRealCard.
 */
#include "rules/definition/Deck.h"

namespace Main {
namespace {

/// Of each wild card, and of each colour's `_SameDiscard`.
constexpr int SpecialCopies = 4;

void AddCopies(CardList& deck, ESuit suit, ECardValue value, int copies) {
    for (int copy = 0; copy < copies; ++copy) deck.push_back({copy, suit, value});
}

}  // namespace

CardList BuildDeck(DeckOptions options) {
    CardList deck;
    for (const ESuit suit : SuitExt::ColorSuit) {
        for (const ECardValue value : CardValueExt::StandardColorValues) {
            // One zero and two of each other value make 25 cards a colour; four colours and the 8
            // wild cards below give 108.
            AddCopies(deck, suit, value, value == ECardValue::_0 ? 1 : 2);
        }
    }
    for (int copy = 0; copy < SpecialCopies; ++copy) {
        deck.push_back({copy, ESuit::Black, ECardValue::_CustomSuit});
        deck.push_back({copy, ESuit::Black, ECardValue::_Plus4});
    }
    if (options.sameDiscard) {
        for (const ESuit suit : SuitExt::ColorSuit) AddCopies(deck, suit, ECardValue::_SameDiscard, SpecialCopies);
    }
    if (options.doubleDiscard) {
        for (const ESuit suit : SuitExt::ColorSuit) {
            for (const ECardValue value : SuitExt::DoubleDiscardValues(suit)) AddCopies(deck, suit, value, 1);
        }
    }
    if (options.punch) AddCopies(deck, ESuit::Black, ECardValue::_Punch, SpecialCopies);
    return deck;
}

bool IsRealCard(const Card& card) {
    // Built once, on the first call. The copy number counts too: a _0 with Deck 1 is not real,
    // because each colour has only copy 0.
    static const CardList everyCard = BuildDeck({.sameDiscard = true, .doubleDiscard = true, .punch = true});
    return Contains(everyCard, card);
}

}  // namespace Main

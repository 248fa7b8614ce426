// How tests write a card, and how a failed expectation prints one.
#pragma once

#include <algorithm>
#include <ostream>

#include "rules/definition/Card.h"

namespace Main {

/// A card's shortest key, with one prime for each copy after the first: "R_5", "BK_Plus4''".
inline std::string NameOf(const Card& card) {
    return card.KeyShortest() + std::string(std::max(card.Deck, 0), '\'');
}

inline void PrintTo(const Card& card, std::ostream* out) {
    *out << NameOf(card);
}

}  // namespace Main

// One card, and the orders in which cards are sorted.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "rules/definition/Enums.h"

namespace Main {

/// A default card is `Card::None`.
struct Card {
    /// Which copy of this face it is, from 0 to 3.
    int Deck = -1;
    ESuit Suit = ESuit::Empty;
    ECardValue Value = ECardValue::_None;

    /// Stands for the absence of a card.
    static const Card None;

    static constexpr int GenerateId(int deck, ESuit suit, ECardValue value) {
        return static_cast<int>(value) + deck * IdsPerDeck + SuitExt::Index(suit) * CardValueExt::CardValueNum;
    }
    /// The real card with this id.
    static constexpr Card Parse(int id) {
        const int face = id % IdsPerDeck;
        return {id / IdsPerDeck, static_cast<ESuit>(face / CardValueExt::CardValueNum),
                static_cast<ECardValue>(face % CardValueExt::CardValueNum)};
    }

    constexpr int Id() const { return GenerateId(Deck, Suit, Value); }
    constexpr bool operator==(const Card&) const = default;
    constexpr bool IsNotNull() const { return *this != Card{}; }
    constexpr bool IsBlack() const { return Suit == ESuit::Black; }

    /// A Black card follows every colour, and nothing else follows Black.
    constexpr bool IsSameSuitToFollow(const Card& leader) const { return IsBlack() || Suit == leader.Suit; }
    constexpr bool IsSameValueToFollow(const Card& leader) const { return Value == leader.Value; }
    /// By colour or by value.
    constexpr bool Follows(const Card& leader) const {
        return IsSameSuitToFollow(leader) || IsSameValueToFollow(leader);
    }

    /// Whether the discard-all card `main` takes this card's colour with it.
    bool IsDiscardedWith(const Card& main) const {
        return Suit == main.Suit || Suit == CardValueExt::GetDoubleDiscardAppend(main.Value);
    }

    /// The penalty points of holding it when the round ends.
    int CardScore() const { return CardValueExt::ValueScore(Value); }

    std::string Key() const;          ///< "0_Red_5"
    std::string KeyShort() const;     ///< "2_BK_Plus4"
    std::string KeyShortest() const;  ///< "BU_DD_BO"
    std::string ToString() const { return Key(); }

private:
    static constexpr int IdsPerDeck = 100000;
};

inline constexpr Card Card::None{};

using CardList = std::vector<Card>;

/// The sum of the cards' penalty points.
int ScoreOf(std::span<const Card> cards);
bool Contains(std::span<const Card> cards, const Card& card);

/// Whether the first card sorts before the second.
using CardSorter = bool (*)(const Card&, const Card&);

bool SuitSorter(const Card& a, const Card& b);   ///< By suit, value and copy.
bool ValueSorter(const Card& a, const Card& b);  ///< By value, suit and copy.
bool ScoreSorter(const Card& a, const Card& b);  ///< By suit, score, value and copy.
bool IDSorter(const Card& a, const Card& b);

void to_json(Json& json, const Card& card);
void from_json(const Json& json, Card& card);

}  // namespace Main

template <>
struct std::hash<Main::Card> {
    std::size_t operator()(const Main::Card& card) const noexcept { return std::hash<int>{}(card.Id()); }
};

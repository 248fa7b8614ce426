/*
 * Gives cards their text keys, their sorting orders and their JSON form. The keys build on each
 * other: KeyShort puts the copy number before KeyShortest. The suit, value and score sorters each
 * compare all three fields in the end, so only equal cards tie and a sorted hand has one possible
 * order.
 */
#include "rules/definition/Card.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <tuple>

#include "engine/core/EnumNames.h"

namespace Main {

std::string Card::Key() const {
    return fmt::format("{}_{}{}", Deck, Suit, Value);
}

std::string Card::KeyShort() const {
    return fmt::format("{}_{}", Deck, KeyShortest());
}

std::string Card::KeyShortest() const {
    return fmt::format("{}{}", SuitExt::ShortName(Suit), CardValueExt::ShortName(Value));
}

int ScoreOf(std::span<const Card> cards) {
    int score = 0;
    for (const Card& card : cards) score += card.CardScore();
    return score;
}

bool Contains(std::span<const Card> cards, const Card& card) {
    return std::ranges::find(cards, card) != cards.end();
}

bool SuitSorter(const Card& a, const Card& b) {
    return std::tie(a.Suit, a.Value, a.Deck) < std::tie(b.Suit, b.Value, b.Deck);
}

bool ValueSorter(const Card& a, const Card& b) {
    return std::tie(a.Value, a.Suit, a.Deck) < std::tie(b.Value, b.Suit, b.Deck);
}

// Value is compared after the score because scores repeat: a _Pass and a _SameDiscard of one suit
// both count 20.
bool ScoreSorter(const Card& a, const Card& b) {
    const auto key = [](const Card& card) { return std::tuple(card.Suit, card.CardScore(), card.Value, card.Deck); };
    return key(a) < key(b);
}

bool IDSorter(const Card& a, const Card& b) {
    return a.Id() < b.Id();
}

void to_json(Json& json, const Card& card) {
    json = {{"Deck", card.Deck}, {"Suit", card.Suit}, {"Value", card.Value}, {"Id", card.Id()}};
}

// The stored Id is not read, since Id() is computed from these three fields. A missing field makes
// at() throw, with the earlier ones already overwritten.
void from_json(const Json& json, Card& card) {
    json.at("Deck").get_to(card.Deck);
    json.at("Suit").get_to(card.Suit);
    json.at("Value").get_to(card.Value);
}

}  // namespace Main

/*
 * Tracks a seat's possible cards of each colour as play reveals them. Changes by an amount go
 * through `Add` or `AddAll`, which finish with `Check`, while the clearing methods write 0
 * directly. The fields are reached through `Counts`, whose order must match `SuitExt::Index`.
 */
#include "rules/definition/UnknownSuit.h"

#include <algorithm>

#include "rules/definition/RecordJson.h"

namespace Main {
namespace {

/// By colour number.
constexpr std::array Counts{&UnknownSuit::Red, &UnknownSuit::Orange, &UnknownSuit::Green, &UnknownSuit::Blue};

// How strongly a seat's behaviour speaks about a colour, in cards.
constexpr int DrawEvidence = 4;
constexpr int ChangeEvidence = 3;

}  // namespace

int UnknownSuit::GetSuitUnknown(ESuit suit) const {
    return SuitExt::IsColor(suit) ? this->*Counts[SuitExt::Index(suit)] : 0;
}

void UnknownSuit::Check(int handNum) {
    // With a hand of 5, a count of 7 becomes 5 and one of -2 becomes 0.
    for (const auto count : Counts) this->*count = std::min(std::max(this->*count, 0), handNum);
}

void UnknownSuit::AddAll(int num, int handNum) {
    for (const auto count : Counts) this->*count += num;
    Check(handNum);
}

void UnknownSuit::Add(ESuit suit, int num, int handNum) {
    // For what is no colour nothing is added, but all four counts are still capped to the hand.
    if (SuitExt::IsColor(suit)) this->*Counts[SuitExt::Index(suit)] += num;
    Check(handNum);
}

void UnknownSuit::DrawSuit(ESuit suit, int handNum) {
    Add(suit, -DrawEvidence, handNum);
}

void UnknownSuit::ChangeSuit(ESuit from, ESuit to, int handNum) {
    for (const ESuit suit : SuitExt::ColorSuit) {
        if (suit == from) {
            Add(suit, -ChangeEvidence, handNum);
        } else if (suit == to) {
            // With a hand of 8, a count of 6 rises to 9 and is capped to 8.
            Add(suit, ChangeEvidence, handNum);
        }
    }
}

void UnknownSuit::ClearSuit(ESuit suit) {
    if (SuitExt::IsColor(suit)) this->*Counts[SuitExt::Index(suit)] = 0;
}

void UnknownSuit::DoubleDiscard(ESuit suit1, ESuit suit2) {
    ClearSuit(suit1);
    ClearSuit(suit2);
}

std::string UnknownSuit::ToString() const {
    return fmt::format("R: {}, O: {}, G: {}, B: {}", Red, Orange, Green, Blue);
}

VANTOR_STORED_RECORD(UnknownSuit, Red, Orange, Green, Blue)

}  // namespace Main

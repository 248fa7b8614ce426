// What the computer opponents believe about one seat's colours.
#pragma once

#include "engine/core/Json.h"
#include "rules/definition/Enums.h"

namespace Main {

/// For each colour, the most cards of it that the seat may hold. `handNum` is the seat's hand size, which caps them.
struct UnknownSuit {
    int Red = 0;
    int Orange = 0;
    int Green = 0;
    int Blue = 0;

    static const UnknownSuit Empty;

    bool operator==(const UnknownSuit&) const = default;

    /// 0 for what is no colour.
    int GetSuitUnknown(ESuit suit) const;

    /// Brings every count between 0 and `handNum`.
    void Check(int handNum);
    void AddAll(int num, int handNum);
    void Add(ESuit suit, int num, int handNum);

    /// Each drawn card may be of any colour.
    void DrawCard(int handNum, int num) { AddAll(num, handNum); }
    void PlayCard(int handNum, int num) { AddAll(-num, handNum); }
    /// The seat drew instead of following this colour.
    void DrawSuit(ESuit suit, int handNum);
    /// The seat left one colour for another with a wild card.
    void ChangeSuit(ESuit from, ESuit to, int handNum);

    void ClearSuit(ESuit suit);
    void SameDiscard(ESuit suit) { ClearSuit(suit); }
    void DoubleDiscard(ESuit suit1, ESuit suit2);
    void ClearAll() { *this = {}; }

    std::string ToString() const;
};

inline constexpr UnknownSuit UnknownSuit::Empty{};

void to_json(Json& json, const UnknownSuit& record);
void from_json(const Json& json, UnknownSuit& record);

}  // namespace Main

/*
 * Holds the lookups and arithmetic behind the game's enums: card scores and short names, colour
 * pairs, seat and play order, and win targets. Much of it works on the numeric distance between
 * enumerators, so the tables here must keep step with the order in which the enums are declared.
 * Values that fit no case either get a neutral answer, such as Empty or the first target, or throw
 * std::out_of_range.
 */
#include "rules/definition/Enums.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/EnumNames.h"

namespace Main {
namespace {

using enum ECardValue;

constexpr int FunctionCardScore = 20;
constexpr int WildCardScore = 50;
constexpr std::array WinTargets{EWinTarget::_200, EWinTarget::_300, EWinTarget::_500};

constexpr int Distance(ECardValue from, ECardValue to) {
    return static_cast<int>(to) - static_cast<int>(from);
}

}  // namespace

// The table is indexed by the distance from _DoubleDiscard_RO, three entries for each main colour:
// _DoubleDiscard_RO is at 0 and gives Orange. Inserting or reordering these enumerators means
// changing the table as well.
ESuit CardValueExt::GetDoubleDiscardAppend(ECardValue value) {
    using enum ESuit;
    constexpr std::array appended{Orange, Green, Blue, Red, Green, Blue, Red, Orange, Blue, Red, Orange, Green};
    return IsDoubleDiscard(value) ? appended[Distance(_DoubleDiscard_RO, value)] : Empty;
}

int CardValueExt::ValueScore(ECardValue value) {
    if (value == _None) return 0;
    // A number's enumerator equals its face, so _0 scores nothing and _5 scores 5.
    if (IsNumCard(value)) return static_cast<int>(value);
    if (IsFuncCard(value) || IsDiscard(value)) return FunctionCardScore;
    if (IsWildCard(value)) return WildCardScore;
    throw std::out_of_range("value");
}

std::string CardValueExt::ShortName(ECardValue value) {
    if (IsSameDiscard(value)) return "_SD";
    const std::string name = EnumName(value);
    // Keeps the part from the last underscore on, so _DoubleDiscard_BO becomes _DD_BO.
    return IsDoubleDiscard(value) ? "_DD" + name.substr(name.rfind('_')) : name;
}

// Both groups count from 0, so _Pass and _DoubleDiscard_RO give the same result; a caller must
// know the kind of card to tell them apart.
int CardValueExt::SkillValues(ECardValue value) {
    if (IsDoubleDiscard(value)) return Distance(_DoubleDiscard_RO, value);
    if (IsFuncCard(value) || IsSameDiscard(value)) return Distance(_Pass, value);
    throw std::out_of_range("value");
}

int CardValueExt::BlackValues(ECardValue value) {
    if (!IsWildCard(value)) throw std::out_of_range("value");
    return Distance(_Plus4, value);
}

std::string_view SuitExt::ShortName(ESuit suit) {
    switch (suit) {
        case ESuit::Empty: return "E";
        case ESuit::Red: return "R";
        case ESuit::Orange: return "O";
        case ESuit::Green: return "G";
        case ESuit::Blue: return "BU";
        case ESuit::Black: return "BK";
    }
    // Reached only by a number cast to ESuit that matches no enumerator.
    throw std::out_of_range("suit");
}

std::span<const ECardValue> SuitExt::DoubleDiscardValues(ESuit suit) {
    static constexpr std::array<std::array<ECardValue, 3>, ColorSuit.size()> values{{
        {_DoubleDiscard_RB, _DoubleDiscard_RG, _DoubleDiscard_RO},
        {_DoubleDiscard_OB, _DoubleDiscard_OG, _DoubleDiscard_OR},
        {_DoubleDiscard_GB, _DoubleDiscard_GO, _DoubleDiscard_GR},
        {_DoubleDiscard_BG, _DoubleDiscard_BO, _DoubleDiscard_BR},
    }};
    // Black and Empty have no row in the table, so this check must come before the indexing. The
    // table is static, which keeps the returned span valid after the call.
    if (!IsColor(suit)) return {};
    return values[Index(suit)];
}

ESuit SuitExt::ColorCircleNext(ESuit suit) {
    // The remainder closes the circle: Blue has index 3, and (3 + 1) % 4 leads back to Red.
    if (IsColor(suit)) return ColorSuit[(Index(suit) + 1) % ColorSuit.size()];
    if (suit == ESuit::Black || suit == ESuit::Empty) return suit;
    throw std::out_of_range("suit");
}

EUnit UnitExt::Next(EUnit unit, EPlayOrder order) {
    switch (order) {
        // The comparison also sends a unit beyond the last seat to the first one, and the line
        // below does the reverse.
        case EPlayOrder::Clockwise: return unit >= All.back() ? All.front() : static_cast<EUnit>(Index(unit) + 1);
        case EPlayOrder::Anticlockwise: return unit <= All.front() ? All.back() : static_cast<EUnit>(Index(unit) - 1);
    }
    throw std::out_of_range("order");
}

EPlayOrder PlayerOrderExt::Reverse(EPlayOrder order, int num) {
    // Two reversals cancel out, so 2 keeps the order and 3 acts like 1.
    if (num % 2 != 1) return order;
    return order == EPlayOrder::Clockwise ? EPlayOrder::Anticlockwise : EPlayOrder::Clockwise;
}

int WinTargetExt::ToValue(EWinTarget target) {
    // Going through the index turns an unlisted target into the first one, since ToIndex gives 0
    // for it.
    return static_cast<int>(IndexToValueTarget(ToIndex(target)));
}

int WinTargetExt::ToIndex(EWinTarget target) {
    const auto* found = std::ranges::find(WinTargets, target);
    return found == WinTargets.end() ? 0 : static_cast<int>(found - WinTargets.begin());
}

EWinTarget WinTargetExt::IndexToValueTarget(int index) {
    return index >= 0 && index < std::ssize(WinTargets) ? WinTargets[index] : WinTargets.front();
}

// Needs WinTargets in ascending order. The comparison is strict: a total of 200 gives _300, and
// from 500 on the answer stays _500.
EWinTarget WinTargetExt::LowestAbove(int total) {
    const auto* found =
        std::ranges::find_if(WinTargets, [total](EWinTarget target) { return ToValue(target) > total; });
    return found == WinTargets.end() ? WinTargets.back() : *found;
}

bool RoundStateExt::IsPrepareState(ERoundState state) {
    return std::ranges::count(PrepareStates, state) > 0;
}

bool RoundStateExt::IsCallOneAnimState(ERoundState state) {
    return std::ranges::count(CallOneAnimStates, state) > 0;
}

}  // namespace Main

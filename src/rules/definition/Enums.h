// The enumerations of the rules and the operations on them. Names and numbers are stored, so neither may change.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "common/Main.h"

namespace Main {

enum class ESuit { Empty = -1, Red, Orange, Green, Blue, Black };

/// A double discard `_XY` belongs to colour X and also takes the cards of colour Y with it.
enum class ECardValue {
    _None = -1,
    _0,
    _1,
    _2,
    _3,
    _4,
    _5,
    _6,
    _7,
    _8,
    _9,
    _Pass,
    _Flip,
    _Plus2,
    _SameDiscard,
    _DoubleDiscard_RO,
    _DoubleDiscard_RG,
    _DoubleDiscard_RB,
    _DoubleDiscard_OR,
    _DoubleDiscard_OG,
    _DoubleDiscard_OB,
    _DoubleDiscard_GR,
    _DoubleDiscard_GO,
    _DoubleDiscard_GB,
    _DoubleDiscard_BR,
    _DoubleDiscard_BO,
    _DoubleDiscard_BG,
    _Plus4,
    _CustomSuit,
    _Punch,
};

/// A seat. `_0` is the human's.
enum class EUnit { None = -1, _0, _1, _2, _3 };

enum class EPlayOrder { Clockwise, Anticlockwise };

enum class ERoundState {
    Prepare,
    Shuffle,
    SelectDealer,
    Deal,
    Flip,
    Step,
    Dispatcher,
    Draw,
    DrawPlay,
    Pass,
    Play,
    TurnOver,
    RoundOver,
    BattleOver,
};

enum class EWinTarget { _200 = 200, _300 = 300, _500 = 500 };

/// The cards drawn for a missed ONE call.
enum class ENoCallPenalty { _0, _1, _2 };

/// How the next battle scene starts: afresh, or from the saved battle.
enum class EInitBattleType { New, Record };

enum class EBattleMode { Classic, Competition };
enum class EPileType { None, DrawPile, DiscardPile, HandPile, WaitingPile };
enum class EGender { Man, Woman };

/// The rules that the player can switch.
enum class ECustomRuleType { PlusAccumulate, SamePlay, CallOne, SameSuitPlay, DoubleSuitPlay, Punch };

namespace CardValueExt {

/// The number of faces, `_None` not counted.
inline constexpr int CardValueNum = static_cast<int>(ECardValue::_Punch) + 1;

/// The values up to and including `Last`, in order.
template <ECardValue Last>
inline constexpr auto ValuesUpTo = [] {
    std::array<ECardValue, static_cast<int>(Last) + 1> values{};
    for (int number = 0; auto& value : values) value = static_cast<ECardValue>(number++);
    return values;
}();

/// The coloured faces of the basic deck.
inline constexpr auto StandardColorValues = ValuesUpTo<ECardValue::_Plus2>;
/// Every coloured face.
inline constexpr auto ColorValues = ValuesUpTo<ECardValue::_DoubleDiscard_BG>;

constexpr bool IsNumCard(ECardValue value) {
    return value >= ECardValue::_0 && value <= ECardValue::_9;
}
constexpr bool IsFuncCard(ECardValue value) {
    return value >= ECardValue::_Pass && value <= ECardValue::_Plus2;
}
constexpr bool IsSameDiscard(ECardValue value) {
    return value == ECardValue::_SameDiscard;
}
constexpr bool IsDoubleDiscard(ECardValue value) {
    return value >= ECardValue::_DoubleDiscard_RO && value <= ECardValue::_DoubleDiscard_BG;
}
/// A discard-all card, which takes whole colours out of the hand with it.
constexpr bool IsDiscard(ECardValue value) {
    return IsSameDiscard(value) || IsDoubleDiscard(value);
}
constexpr bool IsWildCard(ECardValue value) {
    return value >= ECardValue::_Plus4 && value <= ECardValue::_Punch;
}
constexpr bool IsColorCard(ECardValue value) {
    return value != ECardValue::_None && !IsWildCard(value);
}
/// A card that forces a draw.
constexpr bool IsPlusCard(ECardValue value) {
    return value == ECardValue::_Plus2 || value == ECardValue::_Plus4;
}
/// Whether the cards played with a main card of this value take effect too.
constexpr bool IsFollowSkillAvailable(ECardValue value) {
    return !IsDiscard(value) && value != ECardValue::_Punch;
}

/// The second colour of a double discard; `Empty` for any other value.
ESuit GetDoubleDiscardAppend(ECardValue value);
/// The penalty points of a card left in hand.
int ValueScore(ECardValue value);
/// "_5", "_Plus4", "_SD", "_DD_RO".
std::string ShortName(ECardValue value);
/// The sprite slot of a function or discard-all card. Double discards count from 0 among themselves.
int SkillValues(ECardValue value);
/// The sprite slot of a wild card.
int BlackValues(ECardValue value);

}  // namespace CardValueExt

namespace SuitExt {

inline constexpr std::array ColorSuit{ESuit::Red, ESuit::Orange, ESuit::Green, ESuit::Blue};
/// The four colours, then Black.
inline constexpr std::array All{ESuit::Red, ESuit::Orange, ESuit::Green, ESuit::Blue, ESuit::Black};
inline constexpr int Count = All.size();

constexpr int Index(ESuit suit) {
    return static_cast<int>(suit);
}
/// One of the four colours: neither `Empty` nor `Black`.
constexpr bool IsColor(ESuit suit) {
    return suit >= ESuit::Red && suit <= ESuit::Blue;
}
/// A suit that a card can have.
constexpr bool IsCardSuit(ESuit suit) {
    return IsColor(suit) || suit == ESuit::Black;
}

std::string_view ShortName(ESuit suit);
/// A colour's three double discards, in deck order; none for any other suit.
std::span<const ECardValue> DoubleDiscardValues(ESuit suit);
/// The next colour on the colour wheel. `Black` and `Empty` stay.
ESuit ColorCircleNext(ESuit suit);

}  // namespace SuitExt

namespace UnitExt {

inline constexpr EUnit Human = EUnit::_0;
inline constexpr std::array All{EUnit::_0, EUnit::_1, EUnit::_2, EUnit::_3};
inline constexpr int Count = All.size();

constexpr int Index(EUnit unit) {
    return static_cast<int>(unit);
}
constexpr bool IsSeat(EUnit unit) {
    return unit >= EUnit::_0 && unit <= EUnit::_3;
}

EUnit Next(EUnit unit, EPlayOrder order);

}  // namespace UnitExt

namespace PlayerOrderExt {
/// The direction after `num` changes.
EPlayOrder Reverse(EPlayOrder order, int num);
}  // namespace PlayerOrderExt

namespace NoCallPenaltyExt {
constexpr int DrawNum(ENoCallPenalty penalty) {
    return static_cast<int>(penalty);
}
}  // namespace NoCallPenaltyExt

/// Whatever names no target counts as the lowest one.
namespace WinTargetExt {
int ToValue(EWinTarget target);
int ToIndex(EWinTarget target);
EWinTarget IndexToValueTarget(int index);
/// The lowest target above `total`, or the highest.
EWinTarget LowestAbove(int total);
}  // namespace WinTargetExt

namespace RoundStateExt {

/// The states that open a round, in which presses are ignored.
inline constexpr std::array PrepareStates{ERoundState::Prepare, ERoundState::Shuffle, ERoundState::SelectDealer,
                                          ERoundState::Deal, ERoundState::Flip};
/// The states in which the ONE button plays its call animation.
inline constexpr std::array CallOneAnimStates{ERoundState::Step, ERoundState::Dispatcher, ERoundState::Draw,
                                              ERoundState::DrawPlay};

bool IsPrepareState(ERoundState state);
bool IsCallOneAnimState(ERoundState state);
/// From `Step` to `TurnOver`: some seat is taking its turn.
constexpr bool IsTurnState(ERoundState state) {
    return state >= ERoundState::Step && state <= ERoundState::TurnOver;
}

}  // namespace RoundStateExt
}  // namespace Main

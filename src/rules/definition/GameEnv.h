// What the table demands of the next seat, and the record of the top discard.
#pragma once

#include "rules/definition/Card.h"

namespace Main {

/// A default record is the cleared one, with every field zero; it is not `GameEnv::None`.
struct GameEnv {
    ESuit preSuit{};               ///< The last real colour before the current leader.
    int curDeck = 0;               ///< The leader's copy number. It is not stored.
    ESuit curSuit{};               ///< The colour to follow; a colour choice overwrites it.
    ECardValue curValue{};         ///< The leader's value.
    ECardValue plusLevel{};        ///< The plus card whose forced draw is pending.
    int passNum = 0;               ///< Pending skips. A pending forced draw counts as one.
    int drawNum = 0;               ///< The cards that the next seat must draw.
    EPlayOrder clockwise{};        ///< The direction after the last play.
    bool clockwiseChange = false;  ///< The direction changed in this turn.
    bool customSuit = false;       ///< A colour must be chosen.
    bool isOneCalled = false;      ///< ONE has been called in this turn.
    bool effectPunch = false;      ///< The last play was a Punch that turned a forced draw back.

    static const GameEnv None;

    bool operator==(const GameEnv&) const = default;

    /// The card to follow. A Punch on a pending plus card counts as that plus card.
    Card GetLeader() const;
    void SetLeader(const Card& card);
    /// `_Plus2`, `_Plus4` or `_None`.
    ECardValue GetPlusLevel() const;
    /// Whether every field is within its range, which a record read from the store need not be.
    bool IsSound() const;
    std::string ToString() const;
};

inline constexpr GameEnv GameEnv::None{
    .preSuit = ESuit::Empty, .curSuit = ESuit::Empty, .curValue = ECardValue::_None, .plusLevel = ECardValue::_None};

/// The top of the discard pile; the cards below it are recorded nowhere. A default record is `DiscardInfo::None`.
struct DiscardInfo {
    Card card;
    EUnit discardUnit = EUnit::None;
    GameEnv preEnv = GameEnv::None;  ///< As it was before the play took effect.

    static const DiscardInfo None;

    bool operator==(const DiscardInfo&) const = default;
    std::string ToString() const;
};

inline constexpr DiscardInfo DiscardInfo::None{};

void to_json(Json& json, const GameEnv& record);
void from_json(const Json& json, GameEnv& record);
void to_json(Json& json, const DiscardInfo& record);
void from_json(const Json& json, DiscardInfo& record);

}  // namespace Main

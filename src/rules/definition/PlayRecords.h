// The records in which cards travel together: a selection, a play, a draw, and what comes of them.
#pragma once

#include "engine/core/Math.h"
#include "rules/definition/Card.h"

namespace Main {

struct CardPlayInfo;

/// A selection being built.
struct CardPlayableInfo {
    Card Main;            ///< `Card::None` while none is chosen.
    CardList Followed;    ///< Chosen to go with the main card.
    CardList Followable;  ///< May still be added.

    static const CardPlayableInfo None;

    /// A main card with the cards that can go with it: a discard-all card must take them, any other card may.
    static CardPlayableInfo WithCompanions(const Card& main, CardList companions);

    bool operator==(const CardPlayableInfo&) const = default;

    void Clear() { *this = {}; }
    bool HasCards() const { return PlayableCount() > 0; }
    bool HasWaitingCards() const { return Main.IsNotNull() || !Followed.empty(); }
    int PlayableCount() const;
    /// `Main`, `Followed`, then `Followable`.
    CardList PlayableCards() const;
    /// `Main` then `Followed`, or with `waitingSort` in the order in which they are shown.
    CardList WaitingCards(bool waitingSort) const;
    /// The main card with `Followed` alone.
    CardPlayInfo ToPlayInfo() const;
    /// Appends `Followable` to `Followed`. `Followable` keeps its cards.
    void AllFollowableToFollowed();
};

/// One play as it is made.
struct CardPlayInfo {
    Card Main;
    CardList Follow;

    static const CardPlayInfo Empty;

    bool operator==(const CardPlayInfo&) const = default;

    /// In the order in which they are shown.
    CardList PlayedCards() const { return ToPlayable().WaitingCards(true); }
    /// The card that the next seat must follow.
    Card CardToFollow() const;
    int PlayCount() const { return static_cast<int>(Follow.size()) + 1; }
    CardPlayableInfo ToPlayable() const { return {Main, Follow, {}}; }
    std::string ToString() const;
};

inline const CardPlayableInfo CardPlayableInfo::None{};
inline const CardPlayInfo CardPlayInfo::Empty{};

/// One draw, which may have run through a reshuffle.
struct DrawCardInfo {
    CardList BeforeReshuffle;
    CardList AfterReshuffle;
    bool reshuffle = false;

    bool operator==(const DrawCardInfo&) const = default;

    /// In the order drawn.
    CardList GetCards() const;
    CardPlayableInfo ToPlayableInfo() const { return {Card::None, GetCards(), {}}; }
    int DrawCounts() const { return static_cast<int>(BeforeReshuffle.size() + AfterReshuffle.size()); }
};

/// The summed effects of one play.
struct PlayedSkillInfo {
    int plusPass = 0;
    int plusDraw = 0;
    int playOrderChange = 0;
    bool customSuit = false;
    ECardValue plusLevel = ECardValue::_None;
    bool punchEffect = false;

    static const PlayedSkillInfo Empty;

    bool operator==(const PlayedSkillInfo&) const = default;
};

inline constexpr PlayedSkillInfo PlayedSkillInfo::Empty{};

/// A card's placement on the table. The rotation is in degrees.
struct CardTrans {
    Vec3 pos{0};
    Vec3 rot{0};
    Vec3 scale{1};

    static const CardTrans Identity;
};

inline const CardTrans CardTrans::Identity{};

/// What lies under the pointer.
struct RaycastResult {
    EPileType pileType = EPileType::None;
    Card card;

    static const RaycastResult None;

    bool operator==(const RaycastResult&) const = default;
};

inline constexpr RaycastResult RaycastResult::None{};

/// Penalty points by seat.
struct UnitScore {
    std::array<int, UnitExt::Count> score{};

    bool operator==(const UnitScore&) const = default;
};

/// The scores of a settled round.
struct RoundOverInfo {
    UnitScore roundScore;
    UnitScore preScore;  ///< The totals before the round.
    UnitScore curScore;  ///< The totals after it.

    bool operator==(const RoundOverInfo&) const = default;
};

/// The settings that the rule popup edits, as it keeps them to restore on cancel.
struct RuleSettingData {
    bool allowPlusAccumulate = false;
    bool allowSamePlay = false;
    bool needCallOne = false;
    bool allowSameSuitPlay = false;
    bool allowDoubleSuitPlay = false;
    bool allowPunch = false;
    ENoCallPenalty noCallPenalty = ENoCallPenalty::_1;
    EWinTarget winTarget = EWinTarget::_200;

    bool operator==(const RuleSettingData&) const = default;
};

}  // namespace Main

// The records and tables of the player's progress: experience, achievements, tasks and sign-in days.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "common/Main.h"
#include "engine/core/Json.h"
#include "engine/render/Sprite.h"

namespace Main {

/// A value before and after a change.
template <class T>
struct ValueChange {
    // Both sides are value-initialised, so a change of numbers starts out as 0 to 0.
    T pre{};
    T cur{};

    // For a `T` without `==` this comparison is deleted, while the rest of the template stays
    // usable.
    bool operator==(const ValueChange&) const = default;
};

/// The grade of a round.
enum class EExpItemType { Perfect, Excellent, Great, Good };

/// One title for every five levels.
enum class EExpTitle {
    Beginner,
    Recruit,
    Enthusiast,
    Apprentice,
    Graduate,
    Aficionado,
    Talented,
    Skilled,
    Seasoned,
    Specialist,
    Expert,
    Veteran,
    Pro,
    CardShark,
    Genius,
    Master,
    Superstar,
    Ace,
    Champion,
    Legend,
    Grandmaster,
};

// A level with the experience gathered in it. A default record equals `Zero`, not `None`.
struct LevelExp {
    int level = 0;
    int currentExp = 0;

    // Only declared here, because the type is still incomplete inside its own body; the constexpr
    // definitions follow the struct.
    static const LevelExp None;
    static const LevelExp Zero;

    bool operator==(const LevelExp&) const = default;
};

// The level of -1 is what keeps `None` unequal to `Zero`, since both hold 0 experience.
inline constexpr LevelExp LevelExp::None{-1, 0};
inline constexpr LevelExp LevelExp::Zero{};

struct ExpItem {
    EExpItemType type{};
    int exp = 0;
    Sprite desSprite;
    Sprite valueSprite;

    std::string ToString() const;
};

/// Row i belongs to member i of `EExpItemType`.
struct ExpItemConfig {
    std::vector<ExpItem> items;
};

// The numbers run from 0 to 3 and go on with 5 and 6; 4 names no member.
enum class EPropertyType { Coin, Diamond, Undo, Theme, AchievementPoint = 5, ThemePoint };

/// One line of a reward or of a price.
struct PropertyChange {
    EPropertyType type{};
    int value = 0;

    bool operator==(const PropertyChange&) const = default;
};

// The order is also that of the rows in `AchievementConfig::items`, so a member inserted in the
// middle needs its row at the same position.
enum class EAchievementElement {
    Trickster,
    Champion,
    CompetitiveChampion,
    Skilled,
    Obsessed,
    MoonShooter,
    Untouchable,
    Professional,
    Mountaineer,
    Legendary,
    Ouch,
    MilesAhead,
    ChaseTheLady,
    AceHater,
    Heartbreaker,
    NightOwl,
    Unstoppable,
    Grandmaster,
    CardCollector,
    Beginner,
};

/// `None` counts as the lowest level, whatever its number says.
enum class EAchievementLevel { Bronze, Silver, Gold, Diamond, None = 999999 };

enum class EAchievementType { Normal, Once, Hidden };

enum class EAchievementEventPoint {
    None,
    RoundComplete,
    BattleComplete,
    TrickComplete,
    ExchangeComplete,
    PlayComplete,
    ThemeUnlock,
    GuideComplete,
    PlayingPoint = 10000,
    SettlementPoint = 20000,
};

// Lists the member whose number lies far outside the run 0 to 3. The unnamed parameter only
// selects the overload by its type; its value is not used.
constexpr auto FarEnumMembers(EAchievementLevel) {
    return std::array{EAchievementLevel::None};
}
// The remaining members run from 0 to 7 without a gap and are not listed.
constexpr auto FarEnumMembers(EAchievementEventPoint) {
    return std::array{EAchievementEventPoint::PlayingPoint, EAchievementEventPoint::SettlementPoint};
}

namespace EAchievementLevelExt {
/// `Diamond` stays.
EAchievementLevel Next(EAchievementLevel level);
// Use this instead of `>=` on the members, which would put `None`, numbered 999999, above
// `Diamond`.
bool GreatEqual(EAchievementLevel level, EAchievementLevel other);
}  // namespace EAchievementLevelExt

struct AchievementExp {
    // Written out because `{}` would give `Bronze`, the member numbered 0.
    EAchievementLevel level = EAchievementLevel::None;
    int value = 0;

    static const AchievementExp Zero;

    bool operator==(const AchievementExp&) const = default;
};

// Equals a default record, so its level is `None` and not `Bronze`.
inline constexpr AchievementExp AchievementExp::Zero{};

struct AchievementReward {
    EAchievementLevel level{};
    int coin = 0;
    int diamond = 0;
    int point = 0;
};

struct AchievementItem {
    EAchievementElement element{};
    EAchievementType type{};
    std::vector<int> upgradeValue;  ///< The threshold of each level.
    // Starts as `Bronze`, unlike the level in `AchievementExp`.
    EAchievementLevel level{};
    EAchievementEventPoint point{};
    std::vector<Sprite> icons;
};

// Rows are matched by position, so their order in the asset carries meaning. `None` has no row,
// and its number must not be used as an index.
struct AchievementConfig {
    std::vector<AchievementReward> rewards;  ///< Row i belongs to member i of `EAchievementLevel`.
    std::vector<AchievementItem> items;      ///< Row i belongs to member i of `EAchievementElement`.
};

enum class ETaskGroup {
    None = -1,
    Mix1,
    Mix2,
    WinHeart = 100000,
    WinSuit,
    WinRank,
    FinishPointLessThanOther,
    FinishRoundLess,
    FinishRoundMore,
    FinishPointMore,
    DiamondMix1 = 200000,
};

// The members numbered 100000 to 100006, and 200000. `None`, `Mix1` and `Mix2`, at -1 to 1, are
// left out.
constexpr auto FarEnumMembers(ETaskGroup) {
    using enum ETaskGroup;
    return std::array{WinHeart,        WinSuit,         WinRank,         FinishPointLessThanOther,
                      FinishRoundLess, FinishRoundMore, FinishPointMore, DiamondMix1};
}

enum class ETaskArg { A, B, C, D, E, F };

struct TaskItem {
    std::string itemName;
    int totalProgress = 0;
    ETaskArg arg{};
    std::string descKey;
};

struct TaskGroup {
    std::string groupName;
    // Starts as `Mix1`, the member numbered 0, and not as `None`, which is -1.
    ETaskGroup group{};
    std::vector<TaskItem> items;
};

struct TaskConfig {
    std::vector<TaskGroup> groups;

    /// The first group of this kind, or an empty record.
    TaskGroup GetGroup(ETaskGroup group) const;
};

// `None` is -1 so that it sorts before `One`, which the comparisons below and in `SignInTaskInfo`
// build on.
enum class EDayOfSeven { None = -1, One, Twe, Three, Four, Five, Six, Seven };

namespace DayOfSevenExt {

/// `Seven` and `None` are followed by `One`.
EDayOfSeven Next(EDayOfSeven day);
int SignInCoins(EDayOfSeven day);
int SignInUndo(EDayOfSeven day);

// True for the same day or a later one. The order holds within one run of seven days: `Next` leads
// from `Seven` back to `One`, which then compares lower.
constexpr bool BE(EDayOfSeven self, EDayOfSeven other) {
    return self >= other;
}
// Strictly later, so a day is not `BT` itself.
constexpr bool BT(EDayOfSeven self, EDayOfSeven other) {
    return self > other;
}
constexpr bool LE(EDayOfSeven self, EDayOfSeven other) {
    return self <= other;
}

}  // namespace DayOfSevenExt

// Splits the days in three: up to `lastCollectDay` they are collected, from there up to
// `curSignInDay` they can be collected, and later ones must wait. With `curSignInDay` at `Three`
// and `lastCollectDay` at `One`, `Twe` and `Three` are collectible and `Four` is not.
struct SignInTaskInfo {
    EDayOfSeven curSignInDay{};
    EDayOfSeven lastCollectDay{};

    bool operator==(const SignInTaskInfo&) const = default;

    // `None` passes for collected, so `IsCollectible` refuses it.
    bool IsCollected(EDayOfSeven day) const { return day == EDayOfSeven::None || day <= lastCollectDay; }
    bool IsCollectible(EDayOfSeven day) const { return !IsCollected(day) && day <= curSignInDay; }
};

// Records with both directions can be written and read back. The functions must stay in the
// namespace of their records, where the JSON library finds them by argument-dependent lookup.
void to_json(Json& json, const LevelExp& record);
void from_json(const Json& json, LevelExp& record);
void to_json(Json& json, const PropertyChange& record);
void from_json(const Json& json, PropertyChange& record);
void to_json(Json& json, const AchievementExp& record);
void from_json(const Json& json, AchievementExp& record);
void to_json(Json& json, const SignInTaskInfo& record);
void from_json(const Json& json, SignInTaskInfo& record);

// From here on there is only reading, as these records have no `to_json` beside them.
void from_json(const Json& json, ExpItem& record);
void from_json(const Json& json, ExpItemConfig& record);
void from_json(const Json& json, AchievementReward& record);
void from_json(const Json& json, AchievementItem& record);
void from_json(const Json& json, AchievementConfig& record);
void from_json(const Json& json, TaskItem& record);
void from_json(const Json& json, TaskGroup& record);
void from_json(const Json& json, TaskConfig& record);

}  // namespace Main

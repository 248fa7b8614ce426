// Test scenes that print samples of the figures by which the computer opponents choose, for a spreadsheet.
#pragma once

#include "common/ComponentController.h"
#include "engine/core/Signal.h"
#include "rules/definition/Card.h"

namespace Main {

class IAIUtility;
struct PlayPatternScoreStat;

/// Logs, for each size of hand, how a discard-all play weighs against a hundred random hands.
class CardTotalTest final : public Component {
public:
    enum class Level { _5, _10, _15, _20, _25, _30, _40, _50, _60, _80 };

    /// The bounds of a level's hands; 0 for what is no level.
    static int MinCard(Level level);
    static int MaxCard(Level level);

    /// The worth of a play; 0 when it takes no function card along.
    static float Value(const PlayPatternScoreStat& stat);
    /// Seventeen figures, each followed by a comma, for the play of `main` out of `main` and `others`.
    static std::string Row(const Card& main, std::span<const Card> others);

private:
    void Start() override;
};

/// Samples the estimated chance that none of s cards drawn from `total` is one of a particular a.
class PermutationTest final : public Component {
public:
    /// "total,a,s,chance".
    static std::string Row(int total, int a, int s);

    /// The report goes to the debug log, which shows nothing, and here.
    Signal<const std::string&> onReport;

private:
    void Start() override;
};

/// What a test of discard-all plays starts from. It checks only that the opponents' utility can be fetched.
class SamePlayTest final : public ComponentController {
public:
    std::array<Card, 139> cards;
    Card Main{0, ESuit::Red, ECardValue::_SameDiscard};
    IAIUtility* aiUtility = nullptr;

private:
    void OnAwake() override;
};

}  // namespace Main

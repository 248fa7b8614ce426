// The player's record over all battles.
#pragma once

#include "common/Main.h"
#include "engine/core/Observable.h"

namespace Main {

class IStatisticInfo {
public:
    virtual ~IStatisticInfo() = default;

    /// Finished battles.
    virtual Observable<int>& TotalGame() = 0;
    /// Battles finished first or second.
    virtual Observable<int>& WinGame() = 0;
    /// Finished rounds.
    virtual Observable<int>& TotalRound() = 0;
    /// The sum of the human's final totals.
    virtual Observable<int>& TotalScore() = 0;
    /// The human's lowest final total; -1 until a battle has ended.
    virtual Observable<int>& MinimumScore() = 0;
    virtual Observable<int>& LongestWinningStreak() = 0;
    virtual Observable<int>& CurrentWinningStreak() = 0;
    virtual Observable<int>& CurrentLosingStreak() = 0;
    /// The most rounds played in one battle.
    virtual Observable<int>& MaxRounds() = 0;
};

}  // namespace Main

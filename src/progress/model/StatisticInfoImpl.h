// The stored model behind `IStatisticInfo`.
#pragma once

#include "common/BaseModel.h"
#include "progress/model/IStatisticInfo.h"

namespace Main {

// Holds the numbers without linking them: setting `currentWinningStreak` does not raise
// `longestWinningStreak`, so whoever writes the one has to see to the other. `LastPlayDay` is
// reached through this class only.
class StatisticInfoImpl final : public BaseModel, public IStatisticInfo {
public:
    Observable<std::int64_t>& LastPlayDay() { return lastPlayDay; }
    Observable<int>& TotalGame() override { return totalGame; }
    Observable<int>& WinGame() override { return winGame; }
    Observable<int>& TotalRound() override { return totalRound; }
    Observable<int>& TotalScore() override { return totalScore; }
    Observable<int>& MinimumScore() override { return minimumScore; }
    Observable<int>& LongestWinningStreak() override { return longestWinningStreak; }
    Observable<int>& CurrentWinningStreak() override { return currentWinningStreak; }
    Observable<int>& CurrentLosingStreak() override { return currentLosingStreak; }
    Observable<int>& MaxRounds() override { return maxRounds; }

private:
    void OnInit() override;

    Observable<std::int64_t> lastPlayDay;
    Observable<int> totalGame;
    Observable<int> winGame;
    Observable<int> totalRound;
    Observable<int> totalScore;
    // A start of 0 would read as a real lowest total of 0. A writer has to test for -1 before
    // comparing, because the smaller of -1 and 35 would stay -1.
    Observable<int> minimumScore{-1};
    Observable<int> longestWinningStreak;
    Observable<int> currentWinningStreak;
    Observable<int> currentLosingStreak;
    Observable<int> maxRounds;
};

}  // namespace Main

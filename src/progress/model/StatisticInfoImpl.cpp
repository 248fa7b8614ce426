/*
 * Binds the player's record to its stored names, and passes changes of the win count on to the
 * attribution service.
 */
#include "progress/model/StatisticInfoImpl.h"

#include "common/Tally.h"
#include "services/analytics/AttributionUtils.h"

namespace Main {

void StatisticInfoImpl::OnInit() {
    BaseModel::OnInit();
    Persist(lastPlayDay, "LastPlayDay");
    Persist(totalGame, "TotalGame", 0, IsSoundTally);
    Persist(winGame, "WinGame", 0, IsSoundTally);
    Persist(totalRound, "TotalRound", 0, IsSoundTally);
    Persist(totalScore, "TotalScore", 0, IsSoundTally);
    // Goes without `IsSoundTally`, as -1 is a proper value here.
    Persist(minimumScore, "MinimumScore");
    Persist(longestWinningStreak, "LongestWinningStreak", 0, IsSoundTally);
    Persist(currentWinningStreak, "CurrentWinningStreak", 0, IsSoundTally);
    Persist(currentLosingStreak, "CurrentLosingStreak", 0, IsSoundTally);
    Persist(maxRounds, "MaxRounds", 0, IsSoundTally);
    // Registered after `winGame` is bound, so that restoring the stored count is not passed on as
    // a change.
    winGame.Register(*this, AttributionUtils::SendWinCounts);
}

}  // namespace Main

#include "progress/model/StatisticInfoImpl.h"

#include "services/analytics/AttributionUtils.h"

namespace Main {

void StatisticInfoImpl::OnInit() {
    BaseModel::OnInit();
    Persist(lastPlayDay, "LastPlayDay");
    Persist(totalGame, "TotalGame");
    Persist(winGame, "WinGame");
    Persist(totalRound, "TotalRound");
    Persist(totalScore, "TotalScore");
    Persist(minimumScore, "MinimumScore");
    Persist(longestWinningStreak, "LongestWinningStreak");
    Persist(currentWinningStreak, "CurrentWinningStreak");
    Persist(currentLosingStreak, "CurrentLosingStreak");
    Persist(maxRounds, "MaxRounds");
    winGame.Register(*this, AttributionUtils::SendWinCounts);
}

}  // namespace Main

/*
 * Binds the calendar, the slots and their ticks to stored names. Those names are how saved values
 * are found again, so renaming one leaves its old value unread.
 */
#include "progress/model/TaskInfoImpl.h"

namespace Main {

void TaskInfoImpl::OnInit() {
    BaseModel::OnInit();
    Persist(currentSignInDay, "CurrentSignInDay");
    Persist(lastCollectDay, "LastCollectDay");
    Persist(lastSignInTick, "LastSignInTick");
    Persist(lastTaskRefreshTick, "LastTaskRefreshTick");
    Persist(taskGroups, "TaskGroups");
    Persist(taskItemIndex, "TaskItemIndex");
    Persist(currentProgress, "CurrentProgress");
    Persist(cachedProgress, "CachedProgress");
    Persist(lastTaskCollectedTick, "LastTaskCollectedTick");
    Persist(dailyTaskReward, "DailyTaskReward");
}

}  // namespace Main

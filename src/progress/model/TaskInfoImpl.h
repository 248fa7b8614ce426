// The stored model behind `ITaskInfo`.
#pragma once

#include "common/BaseModel.h"
#include "progress/model/ITaskInfo.h"

namespace Main {

// A task slot is spread over parallel arrays: entry i of `taskGroups`, `taskItemIndex` and
// `currentProgress` belongs to slot i, so they have to be changed together. The accessors without
// `override` are not part of `ITaskInfo`.
class TaskInfoImpl final : public BaseModel, public ITaskInfo {
public:
    Observable<EDayOfSeven>& CurrentSignInDay() override { return currentSignInDay; }
    Observable<EDayOfSeven>& LastCollectDay() override { return lastCollectDay; }
    Observable<std::int64_t>& LastSignInTick() { return lastSignInTick; }
    Observable<std::int64_t>& LastTaskRefreshTick() { return lastTaskRefreshTick; }
    ArrayProperty<ETaskGroup>& TaskGroups() override { return taskGroups; }
    ArrayProperty<int>& TaskItemIndex() override { return taskItemIndex; }
    ArrayProperty<int>& CurrentProgress() override { return currentProgress; }
    ArrayProperty<int>& CachedProgress() { return cachedProgress; }
    ArrayProperty<std::int64_t>& LastTaskCollectedTick() { return lastTaskCollectedTick; }
    ArrayProperty<PropertyChange>& DailyTaskReward() { return dailyTaskReward; }

private:
    void OnInit() override;

    // Starts equal to `lastCollectDay`, which `TryCollectSignReward` takes to mean that there is
    // nothing to collect.
    Observable<EDayOfSeven> currentSignInDay{EDayOfSeven::None};
    Observable<EDayOfSeven> lastCollectDay{EDayOfSeven::None};
    Observable<std::int64_t> lastSignInTick;
    Observable<std::int64_t> lastTaskRefreshTick;
    ArrayProperty<ETaskGroup> taskGroups{std::vector(SlotCount, ETaskGroup::None)};
    // -1 names no task; a start of 0 would point at the first task of a group.
    ArrayProperty<int> taskItemIndex{std::vector(SlotCount, -1)};
    // The parentheses matter: they make `SlotCount` zeros, where braces would make a single entry
    // with the value 4.
    ArrayProperty<int> currentProgress{std::vector<int>(SlotCount)};
    ArrayProperty<int> cachedProgress{std::vector<int>(SlotCount)};
    ArrayProperty<std::int64_t> lastTaskCollectedTick{std::vector<std::int64_t>(SlotCount)};
    ArrayProperty<PropertyChange> dailyTaskReward{std::vector<PropertyChange>(SlotCount)};
};

}  // namespace Main

/*
 * Pays the sign-in reward and looks up the tasks of the slots. The preview and the payment both
 * walk the days from `DaysToCollect`, so they agree on the amount. State lives in `ITaskInfo` and
 * money goes through `IPropertySystem`; only the task table is held here, and it loads in the
 * background, which the sign-in part does not depend on.
 */
#include "progress/model/TaskSystemImpl.h"

#include "app/service/IResourcesSystem.h"
#include "common/IPersistenceUtility.h"
#include "progress/model/IPropertySystem.h"
#include "progress/model/ITaskInfo.h"

namespace Main {
namespace {

constexpr int RewardLineCount = 6;

}  // namespace

void TaskSystemImpl::OnInit() {
    taskInfo = GetModel<ITaskInfo>();
    propertySystem = GetSystem<IPropertySystem>();
    persistenceUtility = GetUtility<IPersistenceUtility>();
    LoadConfig().Forget();
}

Task<> TaskSystemImpl::LoadConfig() {
    auto* resources = GetSystem<IResourcesSystem>();
    config = co_await resources->LoadResourceAsync<TaskConfig>("TaskConfig", EResourceGroup::Config);
}

SignInTaskInfo TaskSystemImpl::GetSignInTaskInfo() const {
    return {taskInfo->CurrentSignInDay().Get(), taskInfo->LastCollectDay().Get()};
}

std::vector<EDayOfSeven> TaskSystemImpl::DaysToCollect() const {
    const auto [current, lastCollected] = GetSignInTaskInfo();
    std::vector days{DayOfSevenExt::Next(lastCollected)};
    // If the last collected day is two before the current one, this gives two days. If nothing is
    // left to collect, the first day is already past `current` and the loop runs on to `Seven`, so
    // callers have to compare the days first.
    while (days.back() != current && days.back() != EDayOfSeven::Seven)
        days.push_back(DayOfSevenExt::Next(days.back()));
    return days;
}

std::vector<PropertyChange> TaskSystemImpl::GetCollectableSignReward() const {
    std::vector<PropertyChange> lines;
    for (int type = 0; type < RewardLineCount; ++type) lines.push_back({static_cast<EPropertyType>(type), 0});
    for (const auto day : DaysToCollect()) {
        // The type's number serves as the index, so `Coin` and `Undo` must stay below
        // `RewardLineCount`.
        lines[static_cast<std::size_t>(EPropertyType::Coin)].value += DayOfSevenExt::SignInCoins(day);
        lines[static_cast<std::size_t>(EPropertyType::Undo)].value += DayOfSevenExt::SignInUndo(day);
    }
    return lines;
}

bool TaskSystemImpl::TryCollectSignReward() {
    const auto [current, lastCollected] = GetSignInTaskInfo();
    // Without this a second call would pay again, since `DaysToCollect` gives at least one day.
    if (lastCollected >= current) return false;

    for (const auto day : DaysToCollect()) {
        propertySystem->AddCoin(DayOfSevenExt::SignInCoins(day));
        propertySystem->AddUndo(DayOfSevenExt::SignInUndo(day));
    }
    taskInfo->LastCollectDay().Set(current);
    // Comes after both the payments and the new day, so that they go into the same save.
    persistenceUtility->Save();
    return true;
}

TaskItem TaskSystemImpl::TaskIn(int slot) const {
    // Until the table has loaded, a slot reads as if it had no task.
    if (!config) return {};
    const TaskGroup group = config->GetGroup(taskInfo->TaskGroups().Get()[slot]);
    const int index = taskInfo->TaskItemIndex().Get()[slot];
    // The stored index may be -1, so it is checked at both ends before the cast to an unsigned
    // type.
    return index >= 0 && index < std::ssize(group.items) ? group.items[static_cast<std::size_t>(index)] : TaskItem{};
}

}  // namespace Main

// Pays the sign-in reward, and reads the slots' tasks from the table "TaskConfig".
#pragma once

#include "engine/core/Architecture.h"
#include "engine/scene/Assets.h"
#include "progress/model/ITaskSystem.h"

namespace Main {

class IPersistenceUtility;
class IPropertySystem;
class ITaskInfo;

class TaskSystemImpl final : public System, public ITaskSystem {
public:
    SignInTaskInfo GetSignInTaskInfo() const override;
    std::vector<PropertyChange> GetCollectableSignReward() const override;
    bool TryCollectSignReward() override;
    int TotalTaskProgress(int taskIndex) const override { return TaskIn(taskIndex).totalProgress; }
    std::string ItemDescKey(int taskIndex) const override { return TaskIn(taskIndex).descKey; }

private:
    void OnInit() override;
    Task<> LoadConfig();
    /// The days after the last one collected, up to the current one or the end of the week; always at least one.
    std::vector<EDayOfSeven> DaysToCollect() const;
    /// An empty record when the slot names no task of the table.
    TaskItem TaskIn(int slot) const;

    ITaskInfo* taskInfo = nullptr;
    IPropertySystem* propertySystem = nullptr;
    IPersistenceUtility* persistenceUtility = nullptr;
    Asset<TaskConfig> config;
};

}  // namespace Main

// The seven-day sign-in calendar and the daily tasks. Nothing advances the day or hands out tasks.
#pragma once

#include <string>
#include <vector>

#include "rules/definition/ProgressConfig.h"

namespace Main {

/// A task in a slot.
class ITaskItem {
public:
    virtual ~ITaskItem() = default;
    virtual std::string DescKey() const = 0;
};

class ITaskSystem {
public:
    virtual ~ITaskSystem() = default;

    virtual SignInTaskInfo GetSignInTaskInfo() const = 0;
    /// What collecting would pay, as six lines of which line i has the type numbered i. Ask when a day is collectible.
    virtual std::vector<PropertyChange> GetCollectableSignReward() const = 0;
    /// Pays every day up to the current one and saves; false when there is nothing to collect.
    virtual bool TryCollectSignReward() = 0;

    /// The progress that a slot's task needs; 0 for a slot without a task.
    virtual int TotalTaskProgress(int taskIndex) const = 0;
    /// The key of the text of a slot's task; "" for a slot without a task.
    virtual std::string ItemDescKey(int taskIndex) const = 0;
};

}  // namespace Main

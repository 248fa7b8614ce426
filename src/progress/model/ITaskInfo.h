// The state of the sign-in calendar and of the daily task slots.
#pragma once

#include "common/Bindables.h"
#include "engine/core/Observable.h"
#include "rules/definition/ProgressConfig.h"

namespace Main {

class ITaskInfo {
public:
    static constexpr int SlotCount = 4;

    virtual ~ITaskInfo() = default;

    /// The latest day that may be collected.
    virtual Observable<EDayOfSeven>& CurrentSignInDay() = 0;
    /// The latest day that has been.
    virtual Observable<EDayOfSeven>& LastCollectDay() = 0;
    /// Each slot's group; `None` while it has no task.
    virtual ArrayProperty<ETaskGroup>& TaskGroups() = 0;
    /// Each slot's task within its group.
    virtual ArrayProperty<int>& TaskItemIndex() = 0;
    virtual ArrayProperty<int>& CurrentProgress() = 0;
};

}  // namespace Main

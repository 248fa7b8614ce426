// The player's wallet. `IPropertySystem` writes to it.
#pragma once

#include "common/Main.h"
#include "engine/core/Observable.h"

namespace Main {

class IPropertyInfo {
public:
    virtual ~IPropertyInfo() = default;

    virtual Observable<int>& Coin() = 0;
    virtual Observable<int>& Undo() = 0;
    virtual Observable<int>& AchievementPoint() = 0;
};

}  // namespace Main

// Who sits at the table.
#pragma once

#include "common/Bindables.h"
#include "engine/core/Observable.h"
#include "rules/definition/UnitData.h"

namespace Main {

class IUnitInfo {
public:
    virtual ~IUnitInfo() = default;

    /// The human's profile.
    virtual Observable<UnitData>& PlayerUnit() = 0;
    /// The seats of the current battle. The first follows `PlayerUnit`.
    virtual ArrayProperty<UnitData>& PlayingUnit() = 0;
};

class IVirtualInfo {
public:
    virtual ~IVirtualInfo() = default;

    /// Where in the name table the next run of opponents starts.
    virtual Observable<int>& LastVirtualNameIndex() = 0;
};

}  // namespace Main

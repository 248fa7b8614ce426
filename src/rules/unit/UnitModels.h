// The stored models of the seats.
#pragma once

#include "common/BaseModel.h"
#include "rules/unit/IUnitInfo.h"

namespace Main {

/// Holds the human's profile.
class BaseUnitInfo : public BaseModel, public IUnitInfo {
public:
    Observable<UnitData>& PlayerUnit() final { return playerUnit; }

protected:
    // Protected so that UnitInfoImpl can run it first and have the profile restored before it
    // subscribes.
    void OnInit() override;

private:
    Observable<UnitData> playerUnit;
};

class UnitInfoImpl final : public BaseUnitInfo {
public:
    ArrayProperty<UnitData>& PlayingUnit() override { return playingUnit; }

private:
    void OnInit() override;

    // Has one entry per seat from the start, so the human's seat can be written by index before
    // any battle has been stored.
    ArrayProperty<UnitData> playingUnit{std::vector<UnitData>(UnitExt::Count)};
};

class VirtualInfoImpl final : public BaseModel, public IVirtualInfo {
public:
    Observable<int>& LastVirtualNameIndex() override { return lastVirtualNameIndex; }

private:
    void OnInit() override;

    Observable<int> lastVirtualNameIndex;
};

}  // namespace Main

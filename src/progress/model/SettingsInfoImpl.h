// The stored model behind `ISettingsInfo`.
#pragma once

#include "common/BaseModel.h"
#include "progress/model/ISettingsInfo.h"

namespace Main {

// The accessors hand out the very fields that `OnInit` binds, so a `Set` through the interface
// changes the stored preference without a further step here.
class SettingsInfoImpl final : public BaseModel, public ISettingsInfo {
public:
    Observable<bool>& IsMusicOn() override { return isMusicOn; }
    Observable<bool>& IsSoundOn() override { return isSoundOn; }
    Observable<bool>& IsLeftHand() override { return isLeftHand; }
    Observable<bool>& IsTimeLimited() override { return isTimeLimited; }

private:
    void OnInit() override;

    Observable<bool> isMusicOn{true};
    Observable<bool> isSoundOn{true};
    // The one preference without an initial `true`: the table is not mirrored at first.
    Observable<bool> isLeftHand;
    Observable<bool> isTimeLimited{true};
};

}  // namespace Main

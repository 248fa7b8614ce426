/*
 * Binds the four preferences to the names they are stored under, after the base model's own
 * set-up.
 */
#include "progress/model/SettingsInfoImpl.h"

namespace Main {

void SettingsInfoImpl::OnInit() {
    BaseModel::OnInit();
    Persist(isMusicOn, "IsMusicOn");
    Persist(isSoundOn, "IsSoundOn");
    Persist(isLeftHand, "IsLeftHand");
    Persist(isTimeLimited, "IsTimeLimited");
}

}  // namespace Main

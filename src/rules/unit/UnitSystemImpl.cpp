/*
 * Reads names, photos and genders from the seat model at the time of the call and caches nothing,
 * so a changed profile or new opponents show at once. Seats hold photo ids, which the virtual
 * system turns into sprites.
 */
#include "rules/unit/UnitSystemImpl.h"

#include "rules/unit/IUnitInfo.h"
#include "rules/unit/IVirtualSystem.h"

namespace Main {

void UnitSystemImpl::OnInit() {
    unitInfo = GetModel<IUnitInfo>();
    virtualSystem = GetSystem<IVirtualSystem>();
}

// Needs a real seat, as the index is not checked here. The reference points into the model's own
// array.
const UnitData& UnitSystemImpl::At(EUnit unit) const {
    return unitInfo->PlayingUnit().Get()[UnitExt::Index(unit)];
}

void UnitSystemImpl::GenerateNewUnit() {
    // Drawn before the model is touched, so a throw from RandomUnit leaves the old opponents
    // seated.
    const auto opponents = virtualSystem->RandomUnit(UnitExt::Count - 1);
    unitInfo->PlayingUnit()->ForeachRW([&](std::span<UnitData> units, int seat) {
        if (seat == UnitExt::Index(UnitExt::Human)) return;
        // The human has index 0, so seats 1 to 3 take opponents 0 to 2.
        const VirtualUnit& opponent = opponents[seat - 1];
        units[seat] = {.unitId = seat, .photoId = opponent.avatarId, .name = opponent.name, .gender = opponent.sex};
    });
}

std::string UnitSystemImpl::GetPlayerName() const {
    return GetUnitName(UnitExt::Human);
}

Sprite UnitSystemImpl::GetPlayerAvatar() const {
    return GetUnitAvatar(UnitExt::Human);
}

std::string UnitSystemImpl::GetUnitName(EUnit unit) const {
    return At(unit).name;
}

Sprite UnitSystemImpl::GetUnitAvatar(EUnit unit) const {
    return virtualSystem->GetPhotoById(At(unit).photoId);
}

EGender UnitSystemImpl::GetUnitGender(EUnit unit) const {
    return unit == EUnit::None ? EGender::Woman : At(unit).gender;
}

}  // namespace Main

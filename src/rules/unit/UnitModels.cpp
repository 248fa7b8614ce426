/*
 * Ties the seat models to storage, with a check on each stored value, and keeps the human's seat
 * in step with the profile.
 */
#include "rules/unit/UnitModels.h"

namespace Main {
namespace {

bool IsSoundUnit(const UnitData& unit) {
    return unit.photoId >= 0 && IsEnumMember(unit.gender);
}

}  // namespace

void BaseUnitInfo::OnInit() {
    BaseModel::OnInit();
    Persist(playerUnit, "PlayerUnit", UnitData::None, IsSoundUnit);
}

void UnitInfoImpl::OnInit() {
    BaseUnitInfo::OnInit();
    Persist(playingUnit, "PlayingUnit", [](const auto& units) { return std::ranges::all_of(units, IsSoundUnit); });
    // Has to follow both Persist calls: the immediate first call then puts the restored profile
    // over whatever the human's seat held.
    PlayerUnit().RegisterWithInitValue(
        *this, [this](const UnitData& player) { playingUnit->Set(UnitExt::Index(UnitExt::Human), player); });
}

void VirtualInfoImpl::OnInit() {
    BaseModel::OnInit();
    Persist(lastVirtualNameIndex, "LastVirtualNameIndex", 0, [](int index) { return index >= 0; });
}

}  // namespace Main

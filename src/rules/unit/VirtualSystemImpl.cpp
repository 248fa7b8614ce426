/*
 * Starts loading both tables at initialisation without waiting for them, then builds opponents in
 * two steps: a consecutive run of names fixes the sex of each, and a random draw per sex adds the
 * photos. The place reached in the name table is kept in IVirtualInfo, so the next call goes on
 * from there.
 */
#include "rules/unit/VirtualSystemImpl.h"

#include "SimpleFramework/util/RandomUtils.h"
#include "app/service/IResourcesSystem.h"
#include "rules/unit/IUnitInfo.h"

namespace Main {

void VirtualSystemImpl::OnInit() {
    unitInfo = GetModel<IUnitInfo>();
    virtualInfo = GetModel<IVirtualInfo>();
    LoadTables().Forget();
}

Task<> VirtualSystemImpl::LoadTables() {
    auto* resources = GetSystem<IResourcesSystem>();
    photoConfig = *co_await resources->LoadResourceAsync<PhotoConfig>("PhotoConfig", EResourceGroup::Config);
    // Assigned last, so a filled name table means that the photos are there too, and the check in
    // TakeNames covers both.
    nameConfig = *co_await resources->LoadResourceAsync<NameConfig>("NameConfig", EResourceGroup::Config);
}

std::vector<VirtualUnit> VirtualSystemImpl::RandomUnit(int num) {
    std::vector<VirtualUnit> units;
    for (const VirtualName& row : TakeNames(num)) units.push_back({.name = row.name, .sex = row.sex});
    HandOutPhotos(units, EGender::Man);
    HandOutPhotos(units, EGender::Woman);
    return units;
}

std::span<const VirtualName> VirtualSystemImpl::TakeNames(int num) {
    const int nameCount = static_cast<int>(nameConfig.names.size());
    if (nameCount < num) throw std::logic_error("the name table is too short, or has not been loaded");
    auto& position = virtualInfo->LastVirtualNameIndex();
    // With 10 names and runs of 3, position 6 gives names 6 to 8, while 7 starts over at 0. The
    // test also catches a stored position that lies beyond a table which has become shorter.
    const int start = position.Get() < nameCount - num ? position.Get() : 0;
    position.Set(start + num);
    return std::span(nameConfig.names).subspan(start, num);
}

void VirtualSystemImpl::HandOutPhotos(std::vector<VirtualUnit>& units, EGender sex) const {
    std::vector<int> photoIds;
    for (int id = 0; id < std::ssize(photoConfig.photos); ++id) {
        if (photoConfig.photos[id].sex == sex && id != unitInfo->PlayerUnit().Get().photoId) photoIds.push_back(id);
    }
    // Without a fitting photo the units keep their default `avatarId`.
    if (photoIds.empty()) return;

    const auto count = static_cast<int>(std::ranges::count(units, sex, &VirtualUnit::sex));
    const std::vector<int> drawn = RandomUtils::RandomIndex(photoIds, count);
    for (auto next = drawn.begin(); VirtualUnit & unit : units) {
        // `drawn` holds places in `photoIds`, not ids: with ids 2, 5 and 9, a drawn 2 gives the
        // unit photo 9.
        if (unit.sex == sex) unit.avatarId = photoIds[*next++];
    }
}

Sprite VirtualSystemImpl::GetPhotoById(int photoId) const {
    return photoId >= 0 && photoId < std::ssize(photoConfig.photos) ? photoConfig.photos[photoId].sprite : Sprite();
}

}  // namespace Main

// Loads the name and photo tables, and takes opponents from them.
#pragma once

#include "engine/core/Architecture.h"
#include "engine/core/Task.h"
#include "rules/unit/IVirtualSystem.h"

namespace Main {

class IUnitInfo;
class IVirtualInfo;

class VirtualSystemImpl final : public System, public IVirtualSystem {
public:
    std::vector<VirtualUnit> RandomUnit(int num) override;
    Sprite GetPhotoById(int photoId) const override;
    const PhotoConfig& GetPhotoConfig() const override { return photoConfig; }

private:
    void OnInit() override;
    Task<> LoadTables();

    /// The next run of the name table, which starts over before it would reach the end.
    std::span<const VirtualName> TakeNames(int num);
    /// Gives each of the units of one sex a photo of its own.
    void HandOutPhotos(std::vector<VirtualUnit>& units, EGender sex) const;

    IUnitInfo* unitInfo = nullptr;
    IVirtualInfo* virtualInfo = nullptr;
    PhotoConfig photoConfig;
    NameConfig nameConfig;
};

}  // namespace Main

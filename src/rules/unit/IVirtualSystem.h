// Makes up opponents from the name and photo tables, which arrive some frames after the launch.
#pragma once

#include "rules/definition/UnitConfig.h"
#include "rules/definition/UnitData.h"

namespace Main {

class IVirtualSystem {
public:
    virtual ~IVirtualSystem() = default;

    /// The next `num` names, each with a photo of its sex that is not the human's. Throws before the tables are there.
    virtual std::vector<VirtualUnit> RandomUnit(int num) = 0;
    /// Nothing for an id outside the table.
    virtual Sprite GetPhotoById(int photoId) const = 0;
    /// Empty until it has been loaded.
    virtual const PhotoConfig& GetPhotoConfig() const = 0;
};

}  // namespace Main

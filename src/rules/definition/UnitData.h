// Who sits at a seat.
#pragma once

#include "engine/core/Json.h"
#include "rules/definition/Enums.h"

namespace Main {

/// A default record is `UnitData::None`, the human's profile until one is stored.
struct UnitData {
    int unitId = 0;   ///< The seat number.
    int photoId = 0;  ///< A position in the photo table.
    std::string name = "GUEST";
    EGender gender = EGender::Woman;

    static const UnitData None;

    /// The gender takes no part: it follows from the photo.
    bool operator==(const UnitData& other) const {
        return unitId == other.unitId && photoId == other.photoId && name == other.name;
    }
};

inline const UnitData UnitData::None{};

/// A generated opponent.
struct VirtualUnit {
    std::string name;
    int avatarId = 0;  ///< A position in the photo table.
    EGender sex{};
};

void to_json(Json& json, const UnitData& record);
void from_json(const Json& json, UnitData& record);

}  // namespace Main

// The name, face and voice of each seat.
#pragma once

#include "engine/render/Sprite.h"
#include "rules/definition/Enums.h"

namespace Main {

class IUnitSystem {
public:
    virtual ~IUnitSystem() = default;

    /// Seats three new opponents.
    virtual void GenerateNewUnit() = 0;

    virtual std::string GetPlayerName() const = 0;
    virtual Sprite GetPlayerAvatar() const = 0;
    virtual std::string GetUnitName(EUnit unit) const = 0;
    virtual Sprite GetUnitAvatar(EUnit unit) const = 0;
    /// `Woman` for `EUnit::None`.
    virtual EGender GetUnitGender(EUnit unit) const = 0;
};

}  // namespace Main

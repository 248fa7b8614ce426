// Says which card, on which pile, lies at a point of the screen.
#pragma once

#include "rules/definition/PlayRecords.h"

namespace Main {

class IPhysicalSystem {
public:
    virtual ~IPhysicalSystem() = default;
    virtual RaycastResult ClickResult(Vec2 clickPoint) = 0;
};

}  // namespace Main

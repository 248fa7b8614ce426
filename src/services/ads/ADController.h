#pragma once

#include "engine/core/Architecture.h"
#include "services/ads/IADSystem.h"

namespace Main {

/// Starts the ads when it is created. There is one in the boot scene.
class ADController : public Component {
protected:
    void Awake() override { GetSystem<IADSystem>()->InitAD(*this); }
};

}  // namespace Main

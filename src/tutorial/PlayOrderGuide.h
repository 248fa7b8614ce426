// The tutorial's step for the direction of play. The table's own ring shows that, so the step has nothing to add.
#pragma once

#include "SimpleFramework/animation/IPlayableController.h"
#include "common/ComponentController.h"

namespace Main {

class PlayOrderGuide final : public ComponentController {
public:
    Task<EPlayResult> Show(float /*duration*/) { return FromResult(EPlayResult::Finished); }
    void Hide() {}
};

}  // namespace Main

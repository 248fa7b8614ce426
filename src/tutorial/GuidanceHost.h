// What the tutorial's forms need of the application root, which holds the tutorial's driver.
#pragma once

#include "common/Main.h"
#include "engine/core/Object.h"

namespace Main {

class GuidanceTimeline;

class GuidanceHost {
public:
    virtual ~GuidanceHost() = default;

    /// Rewinds the tutorial and gives it a new driver, which is paused.
    virtual void CreateGuidance() = 0;

    /// Empty while there is no driver.
    Ref<GuidanceTimeline> guidanceTimeline;
};

}  // namespace Main

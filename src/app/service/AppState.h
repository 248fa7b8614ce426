// What the application root makes known to the tiers below it: `Service<AppState>()`. With no root, as in a test of
// one widget, the defaults stand.
#pragma once

#include "common/Main.h"
#include "engine/core/Observable.h"
#include "engine/core/Runtime.h"
#include "engine/core/Task.h"

namespace Main {

struct AppState {
    /// The screen's aspect as a multiple of 9:16.
    float resolutionHorizontalScale = 1;
    /// The same, but at most 1.
    float resolutionWholeScale = 1;

    /// A developer's switch: every computer turn waits for `ManualStep`.
    bool stepManual = false;

    /// Becomes true once the first loads have finished.
    Observable<bool> appInitialized;
    /// Completes when the splash's bar is full, and the splash may be closed.
    Task<> splashCompletion;
};

}  // namespace Main

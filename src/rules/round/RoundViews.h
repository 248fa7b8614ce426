// What the round engine asks of the tiers above it. Their systems register under these interfaces as well as under
// their own; where none has, the rules go on without.
#pragma once

#include "common/Main.h"
#include "engine/core/Task.h"

namespace Main {

/// The cards as the table shows them.
class IRoundTable {
public:
    virtual ~IRoundTable() = default;

    /// Fades every card view in or out.
    virtual Task<> SetAllCardsVisible(bool isVisible, bool isDirectly) = 0;
    /// Gathers the views on the draw pile. Completes at once when the table form is not open.
    virtual Task<> RoundOverCollectCards() = 0;
};

/// The human's gestures.
class IGestureInterrupter {
public:
    virtual ~IGestureInterrupter() = default;

    /// Abandons the gesture in progress.
    virtual void Interrupt() = 0;
};

}  // namespace Main

// Those who wait for a batch of loads to end.
#pragma once

#include <vector>

#include "common/Main.h"
#include "engine/core/Task.h"

namespace SimpleFramework {

class WaitingList final : public Object {
public:
    /// Completes with the next release.
    Task<> Wait() { return waiters.emplace_back().Completion(); }
    /// Lets those who wait now go on in the next frame, in the order in which they came.
    Task<> ReleaseNextFrame();

private:
    std::vector<CompletionSource<>> waiters;
};

}  // namespace SimpleFramework

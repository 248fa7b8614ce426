/*
 * Completes a batch of waiting tasks one frame after the request.
 */
#include "SimpleFramework/common/WaitingList.h"

#include "engine/core/Delay.h"

namespace SimpleFramework {

Task<> WaitingList::ReleaseNextFrame() {
    if (waiters.empty()) co_return;
    // Emptied before the wait, so whoever joins during it stays for the next release.
    auto released = std::exchange(waiters, {});
    co_await NextFrame();
    for (auto& waiter : released) waiter.SetResult();
}

}  // namespace SimpleFramework

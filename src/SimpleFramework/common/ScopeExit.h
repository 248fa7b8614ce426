// Clean-up that also happens when a coroutine is unwound in the middle of a wait.
#pragma once

#include <utility>

namespace SimpleFramework {

/// Runs an action when it goes: `const ScopeExit done([this] { busy = false; });`.
template <class Action>
class [[nodiscard]] ScopeExit {
public:
    explicit ScopeExit(Action action) : action(std::move(action)) {}
    ~ScopeExit() { action(); }
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;

private:
    Action action;
};

}  // namespace SimpleFramework

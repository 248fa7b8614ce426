// A group of running coroutines that end together.
#pragma once

namespace Engine {

namespace Detail {
class TaskStateBase;
}

/// Cancelling or destroying a scope unwinds its coroutines, and whatever awaits them, without resuming them. One that
/// is running at that moment is unwound at its next `co_await`. A cancelled scope takes new coroutines as before.
class Scope {
public:
    Scope() = default;
    ~Scope() { Cancel(); }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

    void Cancel();

    /// Cancels every coroutine of this thread, in a scope or not.
    static void CancelAll();

private:
    friend class Detail::TaskStateBase;
    int running = 0;
};

}  // namespace Engine

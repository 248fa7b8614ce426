/*
 * Drives coroutines from their first step to their end and passes each outcome to whatever awaits
 * them. BeginCoroutine registers a frame, SuspendOn parks it on another task, and Settle resumes
 * or cancels the parked ones. Every ending goes through EndCoroutine, except that a
 * CompletionSource settles its results and errors directly.
 */
#include "engine/core/Task.h"

#include <algorithm>

#include "engine/core/Debug.h"

namespace Engine {
namespace {

/// Every coroutine that has a frame, oldest first. There are tens at most, so scopes search it instead of keeping
/// lists.
thread_local std::vector<Detail::TaskStateBase*> coroutines;

}  // namespace

void Scope::Cancel() {
    // Unwinding one coroutine may end others, so the search starts afresh each time.
    while (running > 0) (*std::ranges::find(coroutines, this, &Detail::TaskStateBase::scope))->Cancel();
}

void Scope::CancelAll() {
    while (true) {
        // A running coroutine stays listed after its cancellation; searching by the flag passes
        // over it.
        const auto next = std::ranges::find(coroutines, false, &Detail::TaskStateBase::cancelRequested);
        if (next == coroutines.end()) return;
        (*next)->Cancel();
    }
}

Task<> WhenAll(std::vector<Task<>> tasks) {
    // The tasks are already running, so waiting in turn adds no delay: tasks of 2 and 5 frames
    // take 5 together.
    for (const auto& task : tasks) co_await task;
}

namespace Detail {

TaskStateBase::~TaskStateBase() {
    if (error && !errorObserved) Debug::LogError("Unobserved task error: " + Debug::Describe(error));
}

void TaskStateBase::RethrowError() {
    if (!error) return;
    errorObserved = true;
    std::rethrow_exception(error);
}

void TaskStateBase::Settle(ETaskStatus outcome) {
    // An awaiter may drop the last handle to this task while the loop runs.
    const auto keepAlive = shared_from_this();
    status = outcome;
    for (const auto& awaiter : std::exchange(awaiters, {})) {
        if (outcome == ETaskStatus::Cancelled) {
            awaiter->Cancel();
        } else {
            awaiter->Resume();
        }
    }
}

void TaskStateBase::Cancel() {
    if (status != ETaskStatus::Pending || cancelRequested) return;
    cancelRequested = true;
    LeaveScope();
    // A frame that is executing cannot be destroyed under itself; the flag ends it at its next
    // await or at its return.
    if (!onStack) EndCoroutine();
}

void TaskStateBase::BeginCoroutine(std::coroutine_handle<> handle, Scope* owner) {
    frame = handle;
    onStack = true;
    scope = owner;
    if (scope) ++scope->running;
    coroutines.push_back(this);
}

bool TaskStateBase::CanGoOnAfter(const TaskStateBase* awaited) const {
    if (cancelRequested) return false;
    return !awaited || awaited->status == ETaskStatus::Succeeded || awaited->status == ETaskStatus::Failed;
}

void TaskStateBase::SuspendOn(TaskStateBase* awaited) {
    onStack = false;
    // A null `awaited` gets here only with cancelRequested set, so testing the flag first avoids
    // dereferencing it.
    if (cancelRequested || awaited->status == ETaskStatus::Cancelled) {
        cancelRequested = true;
        EndCoroutine();
    } else {
        awaited->awaiters.push_back(shared_from_this());
    }
}

void TaskStateBase::EndCoroutine() {
    // The frame's promise may hold the last reference to this state.
    const auto keepAlive = shared_from_this();
    const ETaskStatus finished = error ? ETaskStatus::Failed : ETaskStatus::Succeeded;
    const ETaskStatus outcome = cancelRequested ? ETaskStatus::Cancelled : finished;
    LeaveScope();
    // Locals are destroyed before any awaiter goes on. A task completed by hand has no frame, and
    // this does nothing.
    DestroyFrame();
    Settle(outcome);
}

void TaskStateBase::Resume() {
    if (!frame) return;  // Unwound while it waited.
    onStack = true;
    frame.resume();
}

void TaskStateBase::LeaveScope() {
    if (scope) --std::exchange(scope, nullptr)->running;
}

void TaskStateBase::DestroyFrame() {
    if (!frame) return;
    std::erase(coroutines, this);
    // The handle is cleared first, so that a destructor in the frame that leads back here finds
    // nothing to destroy.
    std::exchange(frame, nullptr).destroy();
}

}  // namespace Detail
}  // namespace Engine

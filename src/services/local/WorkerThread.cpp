/*
 * Runs posted work one piece at a time on its own thread, with one mutex and one condition
 * variable for both posters and worker.
 */
#include "services/local/WorkerThread.h"

#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"

namespace Main {

// The thread starts here and uses the other members at once, so `thread` must stay the last one
// declared.
WorkerThread::WorkerThread() : lockstep(Engine::Service<WorkerOptions>().lockstep), thread(&WorkerThread::Run, this) {}

void WorkerThread::Post(std::function<void()> work) {
    std::unique_lock lock(mutex);
    if (stopping) return;
    queue.push_back(std::move(work));
    changed.notify_all();
    // In lockstep a busy worker is this very thread, or is waiting for it.
    if (lockstep && !busy) changed.wait(lock, [this] { return queue.empty() && !busy; });
}

void WorkerThread::Stop() {
    {
        const std::scoped_lock lock(mutex);
        stopping = true;
        changed.notify_all();
    }
    if (thread.joinable()) {
        thread.join();
    }
}

void WorkerThread::Run() {
    while (const auto work = Take()) Engine::Debug::Guarded(work);
}

std::function<void()> WorkerThread::Take() {
    std::unique_lock lock(mutex);
    // Going idle is announced before waiting, which is what releases a poster in lockstep.
    busy = false;
    changed.notify_all();
    changed.wait(lock, [this] { return stopping || !queue.empty(); });
    // The queue can be empty here only when stopping, so work already posted is finished first.
    if (queue.empty()) {
        return {};
    }
    auto work = std::move(queue.front());
    queue.pop_front();
    busy = true;
    return work;
}

}  // namespace Main

#include "services/local/WorkerThread.h"

#include "engine/core/Debug.h"

namespace Main {

WorkerThread::WorkerThread() : thread(&WorkerThread::Run, this) {}

void WorkerThread::Post(std::function<void()> work) {
    const std::scoped_lock lock(mutex);
    if (!stopping) {
        queue.push_back(std::move(work));
        changed.notify_one();
    }
}

void WorkerThread::Stop() {
    {
        const std::scoped_lock lock(mutex);
        stopping = true;
        changed.notify_one();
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
    changed.wait(lock, [this] { return stopping || !queue.empty(); });
    if (queue.empty()) {
        return {};
    }
    auto work = std::move(queue.front());
    queue.pop_front();
    return work;
}

}  // namespace Main

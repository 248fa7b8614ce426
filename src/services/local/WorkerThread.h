#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace Main {

/// `Service<WorkerOptions>()` is read by each worker as it is made.
struct WorkerOptions {
    /// Whoever posts work waits for it. Otherwise a virtual clock outruns the workers by a different number of frames
    /// in each run.
    bool lockstep = false;
};

/// A thread that runs what is posted to it, in order. Work that throws is logged.
class WorkerThread {
public:
    WorkerThread();
    ~WorkerThread() { Stop(); }

    /// Any thread may post. Work posted after `Stop` has begun is dropped.
    void Post(std::function<void()> work);
    /// Finishes the work already posted and ends the thread.
    void Stop();

private:
    void Run();
    /// Waits for the next piece of work; gives none when the thread should end.
    std::function<void()> Take();

    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::function<void()>> queue;
    const bool lockstep;
    bool busy = false;
    bool stopping = false;
    std::thread thread;
};

}  // namespace Main

#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace Main {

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
    bool stopping = false;
    std::thread thread;
};

}  // namespace Main

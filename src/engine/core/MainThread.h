// The way back to the main thread from any other.
#pragma once

#include <functional>
#include <memory>

namespace Engine {

/// Made on the main thread, then copied to and used from any. It may outlive the runtime; work is then dropped.
class MainThread {
public:
    MainThread();

    /// Runs `work` early in the next frame.
    void Post(std::function<void()> work) const;

private:
    struct Queue;
    class Pump;
    std::shared_ptr<Queue> queue;
};

}  // namespace Engine

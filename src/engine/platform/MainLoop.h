#pragma once

#include <chrono>

#include "engine/core/Runtime.h"

namespace Engine {

class Window;

/// Plays the current runtime in a window, in real time: at the target frame rate or the display's, whichever is lower.
class MainLoop {
public:
    explicit MainLoop(Window& window);

    /// Waits until the next frame is due, and runs it.
    void Step();
    /// Runs frames until the runtime quits, and gives its exit code.
    int Run();

private:
    using Clock = std::chrono::steady_clock;

    Window& window;
    Subscription drawing;
    Clock::time_point lastFrame = Clock::now();
    Clock::time_point nextFrame = lastFrame;
};

}  // namespace Engine

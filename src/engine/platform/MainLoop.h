#pragma once

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "engine/core/FrameRecord.h"
#include "engine/core/Runtime.h"

namespace Engine {

class Window;

/// Plays the current runtime in a window, in real time: at the target frame rate or the display's, whichever is lower.
class MainLoop {
public:
    /// With `frameTimes`, each frame writes a line to that file: the monotonic clock in seconds as it ends, and the
    /// milliseconds that it took by the wall clock, the driver's work and the swap counted. When the runtime quits, a
    /// last line gives the `FrameRecord` figures, as JSON, of the frames after the first one shown, their moments in
    /// seconds from the loop's start.
    explicit MainLoop(Window& window, const std::filesystem::path& frameTimes = {});
    ~MainLoop();

    /// Waits until the next frame is due, and runs it.
    void Step();
    /// Runs frames until the runtime quits, and gives its exit code.
    int Run();

private:
    using Clock = std::chrono::steady_clock;

    Window& window;
    Subscription drawing;
    const Clock::time_point started = Clock::now();
    Clock::time_point lastFrame = started;
    Clock::time_point nextFrame = lastFrame;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> frameTimes{nullptr, std::fclose};
    FrameRecord record;
};

}  // namespace Engine

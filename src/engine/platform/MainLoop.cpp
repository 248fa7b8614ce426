#include "engine/platform/MainLoop.h"

#include <algorithm>
#include <thread>

#include "engine/core/Time.h"
#include "engine/platform/Window.h"
#include "engine/text/GlyphAtlas.h"

namespace Engine {

MainLoop::MainLoop(Window& window)
    : window(window), drawing(Runtime::Current().On(EPhase::Draw).Connect([&window] { window.Present(); })) {
    Service<GlyphAtlas>().SpreadOverFrames();
}

void MainLoop::Step() {
    // A little ahead of the display, whose rate is rounded: where the swap waits for it, the swap sets the pace.
    const int displayRate = window.RefreshRate() + 1;
    const int target = Time::TargetFrameRate();
    const int rate = target > 0 ? std::min(target, displayRate) : displayRate;

    std::this_thread::sleep_until(nextFrame);
    const auto now = Clock::now();
    nextFrame = std::max(nextFrame + Clock::duration(std::chrono::seconds(1)) / rate, now);

    window.PumpEvents();
    Runtime::Current().Step(std::chrono::duration<float>(now - std::exchange(lastFrame, now)).count());
}

int MainLoop::Run() {
    const auto& runtime = Runtime::Current();
    while (!runtime.ExitCode()) Step();
    return *runtime.ExitCode();
}

}  // namespace Engine

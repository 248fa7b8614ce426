#include "engine/platform/MainLoop.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <thread>

#include "engine/core/Time.h"
#include "engine/platform/Window.h"
#include "engine/text/GlyphAtlas.h"

namespace Engine {

MainLoop::MainLoop(Window& window, const std::filesystem::path& frameTimes)
    : window(window), drawing(Runtime::Current().On(EPhase::Draw).Connect([&window] { window.Present(); })) {
    Service<GlyphAtlas>().SpreadOverFrames();
    if (frameTimes.empty()) return;
    this->frameTimes.reset(std::fopen(frameTimes.c_str(), "w"));
    if (!this->frameTimes) throw std::runtime_error(fmt::format("Cannot write {}", frameTimes.string()));
}

MainLoop::~MainLoop() = default;

void MainLoop::Step() {
    // A little ahead of the display, whose rate is rounded: where the swap waits for it, the swap sets the pace.
    const int displayRate = window.RefreshRate() + 1;
    const int target = Time::TargetFrameRate();
    const int rate = target > 0 ? std::min(target, displayRate) : displayRate;

    std::this_thread::sleep_until(nextFrame);
    const auto now = Clock::now();
    nextFrame = std::max(nextFrame + Clock::duration(std::chrono::seconds(1)) / rate, now);

    const bool shown = window.HasPresented();
    window.PumpEvents();
    Runtime::Current().Step(std::chrono::duration<float>(now - std::exchange(lastFrame, now)).count());
    if (!frameTimes) return;
    const auto end = Clock::now();
    const double milliseconds = std::chrono::duration<double, std::milli>(end - now).count();
    // The steady clock is the monotonic one, which a program that launched the game can read too.
    fmt::print(frameTimes.get(), "{:.6f} {:.3f}\n", std::chrono::duration<double>(end.time_since_epoch()).count(),
               milliseconds);
    std::fflush(frameTimes.get());
    if (shown) record.Add(std::chrono::duration<double>(end - started).count(), milliseconds);
}

int MainLoop::Run() {
    const auto& runtime = Runtime::Current();
    while (!runtime.ExitCode()) Step();
    if (frameTimes) fmt::print(frameTimes.get(), "{}\n", record.Figures().dump());
    return *runtime.ExitCode();
}

}  // namespace Engine

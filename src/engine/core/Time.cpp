/*
 * Keeps a scaled and an unscaled clock, both moved only by BeginFrame, so their readings hold
 * still within a frame. The clocks are a service and start from zero with each runtime. Now and
 * LocalTicks give the date, from the system or, with a virtual clock, from the unscaled time.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <ctime>

#include "engine/core/Runtime.h"

namespace Engine::Time {
namespace {

/// After a stall, animations go on from where they were instead of jumping to their ends.
constexpr float LongestFrame = 1.F / 3;
// 1969 years of 365 days plus 477 leap days.
constexpr std::int64_t DaysFromYearOneTo1970 = 719'162;

struct Clock {
    float delta = 0;
    // A double, so that small frame times still count once the sum is large.
    double elapsed = 0;

    void Advance(float seconds) {
        delta = seconds;
        elapsed += seconds;
    }
};

struct Clocks {
    Clock scaled;
    Clock unscaled;
    float scale = 1;
    std::int64_t frames = 0;
    int targetFrameRate = 60;
};

const Clock& Read(EClock clock) {
    const auto& clocks = Service<Clocks>();
    return clock == EClock::Scaled ? clocks.scaled : clocks.unscaled;
}

}  // namespace

float Delta(EClock clock) {
    return Read(clock).delta;
}

double Elapsed(EClock clock) {
    return Read(clock).elapsed;
}

std::int64_t FrameCount() {
    return Service<Clocks>().frames;
}

float Scale() {
    return Service<Clocks>().scale;
}

void SetScale(float scale) {
    // Takes effect at the next BeginFrame; the current frame's delta stays as it is.
    Service<Clocks>().scale = scale;
}

int TargetFrameRate() {
    return Service<Clocks>().targetFrameRate;
}

void SetTargetFrameRate(int framesPerSecond) {
    Service<Clocks>().targetFrameRate = framesPerSecond;
}

std::chrono::system_clock::time_point Now() {
    using namespace std::chrono;
    const auto& virtualStart = Runtime::Current().Options().virtualClock;
    if (!virtualStart) return system_clock::now();
    // Unscaled time makes the virtual date follow whole frames, whatever the scale and however
    // long the frame.
    return *virtualStart + duration_cast<system_clock::duration>(duration<double>(Elapsed(EClock::Unscaled)));
}

std::int64_t LocalTicks() {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TicksPerSecond>>;
    const auto now = Now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // tm_gmtoff is in seconds east of UTC, daylight saving included: at UTC+2 it adds 7200
    // seconds' worth of ticks.
    return std::chrono::duration_cast<Ticks>(now.time_since_epoch()).count() + local.tm_gmtoff * TicksPerSecond +
           DaysFromYearOneTo1970 * TicksPerDay;
}

void BeginFrame(float seconds) {
    auto& clocks = Service<Clocks>();
    clocks.unscaled.Advance(seconds);
    // The limit applies before the scale: 0.5 seconds at scale 2 advance this clock by about 0.67
    // and the unscaled one by 0.5.
    clocks.scaled.Advance(std::min(seconds, LongestFrame) * clocks.scale);
    ++clocks.frames;
}

}  // namespace Engine::Time

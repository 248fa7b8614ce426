// The clocks. Scaled time is the game's and stands still while the time scale is 0; unscaled time always runs.
#pragma once

#include <chrono>
#include <cstdint>

namespace Engine {

enum class EClock { Scaled, Unscaled };

namespace Time {

/// The length of this frame, in seconds.
float Delta(EClock clock = EClock::Scaled);
/// Seconds since the runtime began, as of this frame.
double Elapsed(EClock clock = EClock::Scaled);
/// The number of frames begun so far.
std::int64_t FrameCount();

float Scale();
/// Takes effect with the next frame.
void SetScale(float scale);

int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

/// The date and time of day.
std::chrono::system_clock::time_point Now();
/// The local date and time as ticks: units of 100 ns since the start of year 1.
std::int64_t LocalTicks();
inline constexpr std::int64_t TicksPerSecond = 10'000'000;
inline constexpr std::int64_t TicksPerDay = TicksPerSecond * 60 * 60 * 24;

/// For the runtime.
void BeginFrame(float seconds);

}  // namespace Time
}  // namespace Engine

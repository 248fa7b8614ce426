// Waits. Each ends in the timer step of a later frame, never in the frame in which it began.
#pragma once

#include <chrono>
#include <functional>

#include "engine/core/Task.h"
#include "engine/core/Time.h"

namespace Engine {

using namespace std::chrono_literals;

using Seconds = std::chrono::duration<double>;

/// `co_await Delay(300ms)`, or `Delay(Seconds(duration))`.
Task<> Delay(Seconds duration, EClock clock = EClock::Scaled);
Task<> DelayFrames(int frames);
Task<> NextFrame();

/// Asks once a frame, and completes at once if the condition already holds. Cancelled when `owner` goes.
Task<> WaitUntil(const Object& owner, std::function<bool()> condition);

}  // namespace Engine

/*
 * Turns each wait into an entry of one list, which a service walks in the timer phase. Time and
 * frame waits become conditions over the clock or the frame count, while WaitUntil brings its own
 * condition and owner. An entry leaves the list once it has completed or been cancelled.
 */
#include "engine/core/Delay.h"

#include "engine/core/Runtime.h"

namespace Engine {
namespace {

/// Frame lengths are floats, so eighteen frames at 60 Hz may sum to a hair under 300 ms.
constexpr double TimerTolerance = 1e-6;

class Timers : public Object {
public:
    Timers() {
        Runtime::Current().On(EPhase::Timers).Connect(*this, [this] { Update(); });
    }

    Task<> Add(const Object& owner, std::function<bool()> isDue) {
        waits.push_back({owner.Lifetime(), Time::FrameCount(), std::move(isDue), {}});
        return waits.back().done.Completion();
    }

private:
    struct Wait {
        std::weak_ptr<const void> owner;
        std::int64_t firstFrame;
        std::function<bool()> isDue;
        CompletionSource<> done;
    };

    void Update() {
        // Read once, so a wait added during the walk has this same number as its first frame and
        // is not asked before the next frame.
        const std::int64_t frame = Time::FrameCount();
        // By index: a resumed coroutine may add waits.
        for (std::size_t i = 0; i < waits.size(); ++i) {
            // The owner is checked before the condition, which may refer to things that went with
            // it.
            if (waits[i].owner.expired()) {
                waits[i].done.Cancel();
            } else if (waits[i].firstFrame < frame && waits[i].isDue()) {
                waits[i].done.SetResult();
            }
        }
        // Erased only after the walk, so indices stay valid while coroutines resume.
        std::erase_if(waits, [](const Wait& wait) { return !wait.done.IsPending(); });
    }

    std::vector<Wait> waits;
};

Task<> Wait(std::function<bool()> isDue) {
    auto& timers = Service<Timers>();
    // The service is its own owner here, so these waits are not tied to a game object.
    return timers.Add(timers, std::move(isDue));
}

}  // namespace

Task<> Delay(Seconds duration, EClock clock) {
    const double end = Time::Elapsed(clock) + duration.count() - TimerTolerance;
    return Wait([end, clock] { return Time::Elapsed(clock) >= end; });
}

Task<> DelayFrames(int frames) {
    // Called in frame 10 with 1, this ends in frame 11. With 0 it also ends in frame 11, because a
    // wait is not asked in its first frame.
    const std::int64_t end = Time::FrameCount() + frames;
    return Wait([end] { return Time::FrameCount() >= end; });
}

Task<> NextFrame() {
    return DelayFrames(1);
}

Task<> WaitUntil(const Object& owner, std::function<bool()> condition) {
    if (condition()) return {};
    return Service<Timers>().Add(owner, std::move(condition));
}

}  // namespace Engine

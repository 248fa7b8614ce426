/*
 * Walks a sorted timeline with one index, `next`: Evaluate moves it forward as signals fire, and
 * SetTime moves it back.
 */
#include "engine/animation/TimelinePlayer.h"

#include <nlohmann/json.hpp>

#include "engine/scene/Assets.h"

namespace Engine {

void TimelinePlayer::SetTime(float seconds) {
    // Time 0 is always treated as going back, so that a signal at 0 can fire again even if the
    // time never left 0.
    if (seconds <= 0 || seconds < time) {
        while (next > 0 && timeline.signals[next - 1].time >= seconds) --next;
    }
    time = seconds;
}

void TimelinePlayer::Evaluate() {
    // Taking the key out makes the load start only once. Until it arrives the timeline is empty
    // and `next` stays put.
    if (!assetKey.empty()) Load(std::exchange(assetKey, {})).Forget();
    while (next < timeline.signals.size() && timeline.signals[next].time <= time) {
        // Advanced before firing, so that a signal that throws is not tried again.
        const auto& signal = timeline.signals[next++];
        firingAt = signal.time;
        Fire(signal);
        // StopAtSignal has emptied it.
        if (!std::exchange(firingAt, std::nullopt)) return;
    }
}

void TimelinePlayer::StopAtSignal() {
    time = std::exchange(firingAt, std::nullopt).value_or(time);
}

Task<> TimelinePlayer::Load(std::string key) {
    const AssetHandle load = Assets::Load<Timeline>(std::move(key));
    timeline = *co_await load.As<Timeline>();
}

void TimelinePlayer::Fire(const TimelineSignal& signal) {
    try {
        const auto receiver = receivers.find(signal.call);
        if (receiver == receivers.end()) throw std::invalid_argument("it has no receiver");
        receiver->second(signal.args);
    } catch (const std::exception& error) {
        firingAt.reset();
        throw std::runtime_error(
            fmt::format("The signal \"{}\" at {} s failed: {}", signal.call, signal.time, error.what()));
    }
}

}  // namespace Engine

/*
 * Logs attribution events and keeps remote flags in memory, where a fetch and then an activation
 * put the served ones in force.
 */
#include "services/local/LocalAttribution.h"

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/Delay.h"

namespace Main {

void LocalAttribution::TrackEvent(std::string_view token) {
    Debug::Log(fmt::format("Attribution event {}", token));
}

Task<> LocalRemoteConfig::SetDefaultsAsync(Flags values) {
    defaults = std::move(values);
    return {};
}

Task<> LocalRemoteConfig::FetchAsync(std::chrono::seconds /*cacheExpiration*/) {
    co_await NextFrame();
    status = ELastFetchStatus::Success;
    fetchTime = std::chrono::floor<std::chrono::seconds>(Time::Now());
}

Task<> LocalRemoteConfig::ActivateAsync() {
    // Before a successful fetch this changes nothing, and the defaults go on answering.
    if (status == ELastFetchStatus::Success) active = served;
    return {};
}

bool LocalRemoteConfig::GetBool(const std::string& key) const {
    // The choice is made per key: an active false beats a default true, and a key in neither map
    // gives false.
    const auto& flags = active.contains(key) ? active : defaults;
    return flags.contains(key) && flags.at(key);
}

}  // namespace Main

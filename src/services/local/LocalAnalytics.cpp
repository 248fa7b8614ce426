/*
 * Turns each event into a line of JSON on the calling thread and leaves the writing to the worker,
 * so the file needs no lock.
 */
#include "services/local/LocalAnalytics.h"

#include <nlohmann/json.hpp>

#include "engine/core/Json.h"

namespace Main {

LocalAnalytics::LocalAnalytics(const std::filesystem::path& folder) {
    constexpr std::uintmax_t Capacity = 1'000'000;
    if (!folder.empty()) file.emplace(folder / "analytics.jsonl", Capacity);
}

void LocalAnalytics::CheckAndFixDependencies(std::function<void(EDependencyStatus)> answer) {
    // The answer runs on the worker, not on the caller's thread.
    worker.Post([answer = std::move(answer)] { answer(EDependencyStatus::Available); });
}

void LocalAnalytics::LogEvent(std::string name, std::vector<AnalyticsParameter> parameters) {
    if (!file) return;
    Json event{{"event", std::move(name)}, {"params", Json::object()}};
    // If a parameter name occurs twice, the later value replaces the earlier.
    for (auto& parameter : parameters) event["params"][parameter.name] = std::move(parameter.value);
    worker.Post([this, line = event.dump()] { file->AppendLine(line); });
}

}  // namespace Main

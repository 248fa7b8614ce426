#include "services/local/LocalAnalytics.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/core/Json.h"

namespace Main {

void LocalAnalytics::CheckAndFixDependencies(std::function<void(EDependencyStatus)> answer) {
    worker.Post([answer = std::move(answer)] { answer(EDependencyStatus::Available); });
}

void LocalAnalytics::LogEvent(std::string name, std::vector<AnalyticsParameter> parameters) {
    if (folder.empty()) return;
    Json event{{"event", std::move(name)}, {"params", Json::object()}};
    for (auto& parameter : parameters) event["params"][parameter.name] = std::move(parameter.value);
    worker.Post([this, line = event.dump() + '\n'] { Append(line); });
}

void LocalAnalytics::Append(const std::string& line) const {
    const auto file = folder / "analytics.jsonl";
    std::error_code error;
    if (const auto size = file_size(file, error); !error && size + line.size() > SizeLimit) {
        rename(file, folder / "analytics.old.jsonl", error);
    }
    if (!(std::ofstream(file, std::ios::app) << line << std::flush)) Debug::LogWarning("Cannot write " + file.string());
}

}  // namespace Main

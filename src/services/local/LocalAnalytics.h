#pragma once

#include <filesystem>

#include "services/ServiceClients.h"
#include "services/local/WorkerThread.h"

namespace Main {

/// Appends each event as a line of analytics.jsonl in the data folder, off the main thread.
class LocalAnalytics : public IAnalyticsClient {
public:
    /// A file of this many bytes takes the place of analytics.old.jsonl, and a new one is begun.
    static constexpr std::uintmax_t SizeLimit = 1 << 20;

    /// With no folder, events are dropped.
    explicit LocalAnalytics(std::filesystem::path folder) : folder(std::move(folder)) {}

    void CheckAndFixDependencies(std::function<void(EDependencyStatus)> answer) override;
    const AnalyticsApp& DefaultApp() const override { return app; }
    void LogEvent(std::string name, std::vector<AnalyticsParameter> parameters) override;

private:
    void Append(const std::string& line) const;

    const std::filesystem::path folder;
    const AnalyticsApp app{"local"};
    WorkerThread worker;
};

}  // namespace Main

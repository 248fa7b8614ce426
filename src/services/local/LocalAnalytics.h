#pragma once

#include <filesystem>

#include "engine/platform/CappedFile.h"
#include "services/ServiceClients.h"
#include "services/local/WorkerThread.h"

namespace Main {

/// Appends each event as a line of analytics.jsonl in the data folder, off the main thread.
class LocalAnalytics : public IAnalyticsClient {
public:
    /// With no folder, events are dropped.
    explicit LocalAnalytics(const std::filesystem::path& folder);

    void CheckAndFixDependencies(std::function<void(EDependencyStatus)> answer) override;
    const AnalyticsApp& DefaultApp() const override { return app; }
    void LogEvent(std::string name, std::vector<AnalyticsParameter> parameters) override;

private:
    /// Written by the worker alone.
    std::optional<CappedFile> file;
    const AnalyticsApp app{"local"};
    WorkerThread worker;
};

}  // namespace Main

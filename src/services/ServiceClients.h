#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/Main.h"
#include "engine/core/Task.h"

// The clients of the analytics, attribution and remote-configuration services. All are called on the main thread.

namespace Main {

enum class EDependencyStatus { Available, Unavailable };

/// The analytics service's handle to this application.
struct AnalyticsApp {
    std::string name;
};

struct AnalyticsParameter {
    std::string name;
    std::string value;

    bool operator==(const AnalyticsParameter&) const = default;
};

class IAnalyticsClient {
public:
    virtual ~IAnalyticsClient() = default;

    /// `answer` may be called on any thread.
    virtual void CheckAndFixDependencies(std::function<void(EDependencyStatus)> answer) = 0;
    /// Any thread may ask. The handle lives as long as the client.
    virtual const AnalyticsApp& DefaultApp() const = 0;
    virtual void LogEvent(std::string name, std::vector<AnalyticsParameter> parameters) = 0;
};

/// Where an installation came from. Either text may be empty.
struct Attribution {
    std::string network;
    std::string campaign;
};

class IAttributionClient {
public:
    virtual ~IAttributionClient() = default;

    virtual std::optional<Attribution> GetAttribution() = 0;
    virtual void TrackEvent(std::string_view token) = 0;
};

enum class ELastFetchStatus { Success, Failure, Pending };

class IRemoteConfigClient {
public:
    using Flags = std::map<std::string, bool>;

    virtual ~IRemoteConfigClient() = default;

    virtual Task<> SetDefaultsAsync(Flags defaults) = 0;
    /// Fetches the configuration, unless the last fetch is younger than `cacheExpiration`.
    virtual Task<> FetchAsync(std::chrono::seconds cacheExpiration) = 0;
    virtual ELastFetchStatus LastFetchStatus() const = 0;
    virtual std::chrono::sys_seconds LastFetchTime() const = 0;
    /// Makes the fetched values the ones that `GetBool` reads.
    virtual Task<> ActivateAsync() = 0;
    virtual bool GetBool(const std::string& key) const = 0;
};

}  // namespace Main

// The attribution and remote-configuration services, answered from the settings.
#pragma once

#include "services/ServiceClients.h"

namespace Main {

class LocalAttribution : public IAttributionClient {
public:
    explicit LocalAttribution(Attribution attribution) : attribution(std::move(attribution)) {}

    std::optional<Attribution> GetAttribution() override { return attribution; }
    /// Only writes to the log.
    void TrackEvent(std::string_view token) override;

private:
    Attribution attribution;
};

class LocalRemoteConfig : public Object, public IRemoteConfigClient {
public:
    /// `served` is what a fetch brings, a frame later.
    explicit LocalRemoteConfig(Flags served) : served(std::move(served)) {}

    Task<> SetDefaultsAsync(Flags values) override;
    Task<> FetchAsync(std::chrono::seconds cacheExpiration) override;
    ELastFetchStatus LastFetchStatus() const override { return status; }
    std::chrono::sys_seconds LastFetchTime() const override { return fetchTime; }
    Task<> ActivateAsync() override;
    bool GetBool(const std::string& key) const override;

private:
    Flags served;
    Flags defaults;
    Flags active;
    ELastFetchStatus status = ELastFetchStatus::Pending;
    std::chrono::sys_seconds fetchTime;
};

}  // namespace Main

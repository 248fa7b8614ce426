#pragma once

#include <functional>
#include <string>

#include "common/Main.h"
#include "engine/core/Task.h"

namespace Main {

/// Works out where this installation came from: the attribution service's answer, unless a remote flag overrides it.
class AttributionStatus : public Object {
public:
    /// Registers the remote flags' defaults and updates the status. When it fails, the status holds what was known.
    Task<> IntitializeAsync();
    /// `callback`, if any, runs once the remote configuration has been activated.
    Task<> UpdateAttributioDataAsync(std::function<void()> callback);
    Task<> UpdateRemoteConfigAsync();
    Task<> FetchComplete(Task<> fetchTask);

    /// The network that brought the installation.
    const std::string& GetPlatform() const { return platform; }
    bool IsOfferWallUser() const;
    /// Came from a campaign that aims at purchases.
    bool IsIAPUser() const;
    /// Came from a campaign that aims at ad revenue.
    bool IsIAAUser() const;
    void PrintStatus() const;

private:
    static constexpr const char* Organic = "Organic";

    std::string platform = Organic;
    std::string campaignName;
    std::function<void()> updateCallback;
};

}  // namespace Main

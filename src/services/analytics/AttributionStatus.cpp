/*
 * Combines the attribution service's answer with remote flags into a platform and a campaign name,
 * from which the questions about the user are answered. UpdateAttributioDataAsync stores the
 * callback and the answer, then starts the fetch, which is followed by activation and the flag
 * check. A fetch that is unsuccessful leaves what was known until then.
 */
#include "services/analytics/AttributionStatus.h"

#include <fmt/chrono.h>

#include <algorithm>
#include <array>

#include "engine/core/Debug.h"
#include "engine/core/EnumNames.h"
#include "services/LowerCase.h"
#include "services/ServiceHosts.h"

namespace Main {
namespace {

constexpr const char* FromPurchaseCampaign = "fromIAPAD";
constexpr const char* FromAdRevenueCampaign = "fromIAAAD";
constexpr std::array<std::string_view, 5> OfferwallPlatform{"tapjoy", "mistplay", "playio", "taurusx", "tyrads"};

IRemoteConfigClient& RemoteConfig() {
    return *ServiceHosts::Current().remoteConfig;
}

}  // namespace

Task<> AttributionStatus::IntitializeAsync() {
    co_await RemoteConfig().SetDefaultsAsync({{FromPurchaseCampaign, false}, {FromAdRevenueCampaign, false}});
    co_await UpdateAttributioDataAsync(nullptr);
}

Task<> AttributionStatus::UpdateAttributioDataAsync(std::function<void()> callback) {
    updateCallback = std::move(callback);
    const auto attribution = ServiceHosts::Current().attribution->GetAttribution();
    // No answer, an empty network or Organic changes nothing, so an earlier platform is kept.
    if (attribution && !attribution->network.empty() && attribution->network != Organic) {
        platform = attribution->network;
        campaignName = attribution->campaign;
    }
    return UpdateRemoteConfigAsync();
}

Task<> AttributionStatus::UpdateRemoteConfigAsync() {
    Debug::Log("Fetching data...");
    const auto fetch = RemoteConfig().FetchAsync(std::chrono::seconds(0));
    co_await fetch;
    co_await FetchComplete(fetch);
}

Task<> AttributionStatus::FetchComplete(Task<> fetchTask) {
    if (!fetchTask.IsCompleted()) {
        Debug::LogError("Retrieval hasn't finished.");
        co_return;
    }
    auto& config = RemoteConfig();
    if (config.LastFetchStatus() != ELastFetchStatus::Success) {
        Debug::LogError(fmt::format("FetchComplete was unsuccessful\nLastFetchStatus: {}", config.LastFetchStatus()));
        co_return;
    }
    co_await config.ActivateAsync();
    // The flags are read after activation, which puts the fetched values into use. Either one
    // replaces the platform, so an installation from tapjoy then no longer counts as an offer-wall
    // user.
    if (config.GetBool(FromPurchaseCampaign) || config.GetBool(FromAdRevenueCampaign)) platform = "Google Ads";
    Debug::Log(fmt::format("Remote data loaded and ready for use. Last fetch time {}.", config.LastFetchTime()));
    // Emptied before it runs, so it runs once and may itself register a new one.
    if (const auto callback = std::exchange(updateCallback, nullptr)) callback();
}

// The whole name must match, whatever its case: TapJoy counts, tapjoy_ios does not.
bool AttributionStatus::IsOfferWallUser() const {
    return std::ranges::count(OfferwallPlatform, LowerCase(platform)) > 0;
}

// The space is part of the match: Spring IAP qualifies by name, SpringIAP does not.
bool AttributionStatus::IsIAPUser() const {
    return RemoteConfig().GetBool(FromPurchaseCampaign) || campaignName.find(" IAP") != std::string::npos;
}

bool AttributionStatus::IsIAAUser() const {
    return RemoteConfig().GetBool(FromAdRevenueCampaign) || !campaignName.empty();
}

void AttributionStatus::PrintStatus() const {
    const auto word = [](bool value) { return value ? "True" : "False"; };
    Debug::Log(fmt::format("platform : {}, iaa: {}, iap: {}, offerwall: {}", platform, word(IsIAAUser()),
                           word(IsIAPUser()), word(IsOfferWallUser())));
}

}  // namespace Main

/*
 * Drives the Java SDK from start-up to showing ads. Initialize configures the SDK and hooks up the
 * listeners, then waits frame by frame until the SDK's configuration update, or a timeout, has led
 * AdObjects to create the ad objects. From then on the banner and interstitial calls fetch a
 * handle from AdObjects and do nothing, or answer false, while there is none. Queued UI work and
 * the waiting task hold shared pointers of their own, so they do not depend on this client still
 * existing.
 */
#include "services/ads/ConfigUtilityClient.h"

#include <future>
#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/core/Delay.h"
#include "engine/core/Json.h"
#include "engine/core/Runtime.h"
#include "services/ServiceSettings.h"
#include "services/ads/AdObjects.h"

namespace Main {
namespace {

constexpr float ConfigUpdateSeconds = 3;
constexpr float MediationSeconds = 3;
/// A UI thread that is stuck must not freeze the game as well.
constexpr auto LongestQuery = 5s;

std::string LocalAdConfiguration(const ServiceSettings& settings) {
    constexpr int Valid = 30;
    // Keeps the sources in the order given, so the mediated banner is listed ahead of the network
    // one.
    const auto byPriority = [](std::vector<Json> sources) { return Json{{"type", "priority"}, {"ad", sources}}; };
    const Json mediatedBanner{{"type", "max"}, {"id", settings.mediationBannerId}, {"valid", Valid}};
    const Json networkBanner{{"type", "google"}, {"id", settings.networkBannerId}, {"valid", Valid}};
    const Json interstitial{{"type", "max"}, {"id", settings.mediationInterstitialId}};

    Json configuration;
    configuration["ad"]["banner"] = byPriority({mediatedBanner, networkBanner});
    configuration["ad"]["inter"] = byPriority({interstitial});
    return configuration.dump();
}

/// Gives the SDK `timeout` seconds to ask for the ad objects itself, and then some more to start its mediation.
Task<> InitializeProcessWaiting(Component& /*host*/, std::shared_ptr<AdObjects> ads, float timeout,
                                std::function<void()> ready) {
    // With a timeout of 3 the request goes out after 3 seconds and the wait ends after 6; with 0
    // the request goes out on the first frame that takes any time, and the wait ends after 3.
    float elapsed = 0;
    bool managerCalled = false;
    while (!ads->IsReady()) {
        co_await NextFrame();
        elapsed += Time::Delta();
        // The flag keeps the request and its log line to one. If the SDK's callback has already
        // made the request, AdObjects ignores this one.
        if (!managerCalled && elapsed > timeout) {
            managerCalled = true;
            Debug::Log("timeout for wait config update");
            ads->InitialAdManager();
        }
        if (elapsed > timeout + MediationSeconds) {
            Debug::Log("final timeout for wait initialAdManager");
            break;
        }
    }
    // Reached when the objects are ready and when time has run out, so the callback must expect
    // that they may still be null.
    ready();
}

}  // namespace

ConfigUtilityClient::ConfigUtilityClient(IJavaHost& java) : java(java), ads(std::make_shared<AdObjects>(java)) {}

void ConfigUtilityClient::Initialize(Ref<Component> component, std::function<void()> initializeCallback) {
    java.SetDebugTracing(false);
    const float timeout = InitialConfigUtility() ? ConfigUpdateSeconds : 0;
    if (component) {
        InitializeProcessWaiting(*component, ads, timeout, std::move(initializeCallback)).Forget();
    } else {
        // With no component to host the wait, the callback runs at once, while the creation may
        // still be queued.
        ads->InitialAdManager();
        initializeCallback();
    }
}

void ConfigUtilityClient::UpdateOrientation(int targetOri) {
    java.RunOnUiThread([ads = ads, targetOri] {
        ads->admanager.Call("onOritationChange", targetOri);
        if (const auto banner = ads->Banner()) banner.Call("setPosition", static_cast<int>(BannerPosition::Bottom));
    });
}

void ConfigUtilityClient::ShowBanner(int /*placeid*/, BannerPosition pos) {
    if (const auto banner = ads->Banner()) {
        banner.Call("setPosition", static_cast<int>(pos));
        banner.Call("load", bannerListener);
    }
}

void ConfigUtilityClient::SetBannerVisibility(bool show) {
    if (const auto banner = ads->Banner()) banner.Call("setVisibility", show);
}

void ConfigUtilityClient::LoadInterstitial() {
    if (const auto interstitial = ads->Interstitial()) {
        java.RunOnUiThread([interstitial, listener = interadListener] { interstitial.Call("load", listener); });
    }
}

bool ConfigUtilityClient::IsInterstitialLoaded(int /*placeid*/) {
    return AskAboutInterstitial([ads = ads] { return ads->Interstitial().Call<bool>("isLoaded"); });
}

bool ConfigUtilityClient::ShowInterstitial(int placeid) {
    // "inter" is also the name under which AdObjects obtained the interstitial, so the two must
    // agree.
    return AskAboutInterstitial(
        [ads = ads, placeid] { return ads->admanager.Call<bool>("showInterAd", "inter", placeid); });
}

bool ConfigUtilityClient::InitialConfigUtility() {
    const auto& settings = Service<ServiceSettings>();
    const auto utility = java.FindClass(JavaClasses::ConfigUtility).Call<JavaObject>("getInstance");
    for (const auto& device : settings.testDevices) ads->admanager.Call("addTestDevices", device);
    ads->admanager.Call("enableAttributionReporting", true);
    const auto configuration = LocalAdConfiguration(settings);
    Debug::Log(configuration);
    utility.Call("initialize", ads->activity, settings.makerDomain, configuration, JavaValue());

    interadListener = std::make_shared<InterstitialAdListener>();
    bannerListener = std::make_shared<BannerAdListener>();
    rewardListener = std::make_shared<RewardVideoAdListener>();
    nativeListener = std::make_shared<UniNativeAdListener>();

    const auto updateListener = std::make_shared<ConfigCenterUpdateListener>();
    updateListener->onConfigCenterUpdated.Subscribe([weak = std::weak_ptr(ads)](const auto&...) {
        Debug::Log("call initial Admanager in callback");
        if (const auto alive = weak.lock()) alive->InitialAdManager();
    });
    // Registered before the check below, so that an update it finds has a listener to report to.
    utility.Call<JavaObject>("getConfigCenter").Call("setOnConfigCenterUpdateListener", updateListener);
    return utility.Call<bool>("checkConfigUD", ads->activity);
}

// Turns a question for the UI thread into an answer for the caller. It must not be called on the
// UI thread itself, which would then wait for work that it cannot reach.
bool ConfigUtilityClient::AskAboutInterstitial(std::function<bool()> query) {
    if (!ads->Interstitial()) {
        Debug::Log("initial error");
        return false;
    }
    // Shared, because after a timeout the queued work may still run and set the value when this
    // call has returned.
    const auto answer = std::make_shared<std::promise<bool>>();
    auto answered = answer->get_future();
    java.RunOnUiThread([answer, query = std::move(query)] {
        bool result = false;
        Debug::Guarded([&] { result = query(); });
        answer->set_value(result);
    });
    // A timeout answers false without calling get, which would block.
    return answered.wait_for(LongestQuery) == std::future_status::ready && answered.get();
}

}  // namespace Main

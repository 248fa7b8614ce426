/*
 * Creates the SDK's ad objects once, on the UI thread, and gives out handles to them under a lock.
 * InitialAdManager configures the ad manager on the calling thread, then queues CreateOnUiThread,
 * whose results Keep stores for Banner and Interstitial to read.
 */
#include "services/ads/AdObjects.h"

#include "engine/core/Debug.h"
#include "services/ads/IConfigUtilityClient.h"

namespace Main {
namespace {

constexpr bool UseBanner = true;
constexpr bool UseInter = true;
constexpr bool UseNative = false;
constexpr auto PreferedBannerSize = BannerSize::Banner_Adaptive;

}  // namespace

AdObjects::AdObjects(IJavaHost& java)
    : activity(java.CurrentActivity()), admanager(java.FindClass(JavaClasses::AdManager)), java(java) {}

void AdObjects::InitialAdManager() {
    Debug::Log("Enter initialAdManager");
    // The exchange lets one caller through, and as nothing resets the flag, a creation that failed
    // is not tried again.
    if (adCreating.exchange(true)) return;

    admanager.Call("setAnalyticsReporter", java.New(JavaClasses::AnalyticsReporter));
    admanager.Call("setPreferedBannerSize", static_cast<int>(PreferedBannerSize));

    const auto mediationListener = std::make_shared<MediationInitializeListener>();
    // The weak pointer means that an SDK which keeps the listener does not thereby keep this
    // object alive.
    mediationListener->onMediationInitialized.Subscribe([weak = weak_from_this()](const auto&...) {
        Debug::Log("max finished");
        if (const auto self = weak.lock()) self->maxFinished = true;
    });
    java.RunOnUiThread([self = shared_from_this(), mediationListener] {
        try {
            self->CreateOnUiThread(mediationListener);
        } catch (const JavaError& error) {
            Debug::LogError(error.what());
            Debug::LogError(error.StackTrace());
        }
        // Set last, so that whoever sees the flag also finds the objects that were stored.
        self->adCreatingFinished = true;
    });
}

JavaObject AdObjects::Banner() const {
    const std::scoped_lock lock(mutex);
    return adview;
}

JavaObject AdObjects::Interstitial() const {
    const std::scoped_lock lock(mutex);
    return interad;
}

void AdObjects::CreateOnUiThread(const JavaObject& mediationListener) {
    admanager.Call("setMediationInitListener", mediationListener);
    admanager.Call("onCreate", activity);
    // An error at one of these steps skips the rest: when the interstitial cannot be made, the
    // banner stays null too.
    if (UseInter) Keep(interad, admanager.Call<JavaObject>("getInterstitialAd", "inter"));
    if (UseBanner) {
        Keep(adview, java.New(JavaClasses::AdViewClient, "banner", activity, static_cast<int>(BannerPosition::Bottom)));
    }
    if (UseNative) Keep(nativead, admanager.Call<JavaObject>("getUniNativeAd", "native"));
    admanager.Call("onStart", activity);
    admanager.Call("onResume", activity);
}

void AdObjects::Keep(JavaObject& field, JavaObject object) {
    const std::scoped_lock lock(mutex);
    field = std::move(object);
}

}  // namespace Main

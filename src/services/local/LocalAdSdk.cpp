/*
 * Answers the game's ad and configuration calls with proxies whose functions work on one shared
 * `State`. Calls may come from different threads, so the state is copied or swapped under a mutex,
 * while drawing is posted to the main thread and listener calls to the notice thread. The mutex is
 * released before a listener or view is called, so either may call back in.
 */
#include "services/local/LocalAdSdk.h"

#include "engine/scene/Scene.h"
#include "services/ads/IConfigUtilityClient.h"
#include "services/java/IJavaHost.h"
#include "services/local/IPlaceholderAdView.h"

namespace Main {
namespace {

/// What notices pass as the ad: the game does not look at it.
const JavaObject NoAd;

JavaObject ConfigUtilityClass() {
    auto configCenter = JavaProxy::Make("com.utility.config.ConfigCenter");
    configCenter->Ignore({"setOnConfigCenterUpdateListener"});

    const auto utility = JavaProxy::Make(JavaClasses::ConfigUtility);
    utility->Ignore({"initialize"});
    utility->Answer("getConfigCenter", [configCenter] { return configCenter; });
    utility->Answer("checkConfigUD", [] { return false; });  // There is no remote configuration to wait for.
    return JavaProxy::ClassOf(utility, "getInstance");
}

IPlaceholderAdView* View() {
    return Scene::Current().FindActive<IPlaceholderAdView>();
}

}  // namespace

std::vector<JavaObject> LocalAdSdk::Classes() {
    // What `ClassOf` registers as a constructor hands out the one object made here, so
    // "constructing" a second banner gives the first again.
    return {ConfigUtilityClass(), AdManagerClass(), JavaProxy::ClassOf(BannerView(), IJavaHost::Constructor),
            JavaProxy::ClassOf(JavaProxy::Make(JavaClasses::AnalyticsReporter), IJavaHost::Constructor)};
}

JavaObject LocalAdSdk::AdManagerClass() {
    const auto manager = JavaProxy::Make(JavaClasses::AdManager);
    manager->Ignore({"addTestDevices", "enableAttributionReporting", "setAnalyticsReporter", "setPreferedBannerSize",
                     "getUniNativeAd", "onStart", "onResume", "onOritationChange"});
    manager->Answer("setMediationInitListener", [this](JavaArguments arguments) {
        Exchange(&State::mediationListener, JavaArgument<JavaObject>(arguments, 0));
    });
    // A listener has to be set before `onCreate`: with none in place the notice is dropped, not
    // kept for later.
    manager->Answer("onCreate", [this] { Notify(Read().mediationListener, "onMediationInitialized"); });
    manager->Answer("getInterstitialAd", [this] { return Interstitial(); });
    manager->Answer("showInterAd", [this] { return ShowInterstitial(); });
    return manager;
}

JavaObject LocalAdSdk::BannerView() {
    const auto banner = JavaProxy::Make(JavaClasses::AdViewClient);
    banner->Answer("setPosition", [this](JavaArguments arguments) {
        ChangeBanner(&State::bannerAtTop, JavaArgument<int>(arguments, 0) == static_cast<int>(BannerPosition::Top));
    });
    banner->Answer("setVisibility", [this](JavaArguments arguments) {
        ChangeBanner(&State::bannerVisible, JavaArgument<bool>(arguments, 0));
    });
    banner->Answer("load", [this](JavaArguments arguments) {
        // Loading and visibility arrive in either order, and the banner is drawn only when both
        // flags are true. A repeated load leaves the view alone but still notifies its listener.
        ChangeBanner(&State::bannerLoaded, servesPlaceholders);
        Notify(JavaArgument<JavaObject>(arguments, 0), LoadOutcome(), NoAd);
    });
    return banner;
}

// Each call makes a new proxy, but they all share one listener and one loaded flag, so the
// listener of the latest load gets the notices.
JavaObject LocalAdSdk::Interstitial() {
    const auto interstitial = JavaProxy::Make("com.utility.ad.interstitial.InterstitialAd");
    interstitial->Answer("load", [this](JavaArguments arguments) {
        Exchange(&State::interstitialListener, JavaArgument<JavaObject>(arguments, 0));
        LoadInterstitial();
    });
    interstitial->Answer("isLoaded", [this] { return Read().interstitialLoaded; });
    return interstitial;
}

LocalAdSdk::State LocalAdSdk::Read() {
    const std::scoped_lock lock(mutex);
    return state;
}

template <class T>
T LocalAdSdk::Exchange(T State::* field, T value) {
    // The old value is taken under the same lock that stores the new one. If two threads show the
    // interstitial at once, only one of them gets true back.
    const std::scoped_lock lock(mutex);
    return std::exchange(state.*field, std::move(value));
}

void LocalAdSdk::ChangeBanner(bool State::* field, bool value) {
    if (Exchange(field, value) == value) return;
    mainThread.Post([this] {
        // The state is read when the work runs, not when it is posted. After two quick changes,
        // both pieces of work can draw the final state, and neither brings back an older one.
        const auto now = Read();
        if (auto* view = View()) view->SetBanner(now.bannerLoaded && now.bannerVisible, now.bannerAtTop);
    });
}

void LocalAdSdk::LoadInterstitial() {
    // The flag is set before the notice goes out, so a listener that asks `isLoaded` on success
    // finds the ad ready.
    Exchange(&State::interstitialLoaded, servesPlaceholders);
    Notify(Read().interstitialListener, LoadOutcome(), NoAd);
}

bool LocalAdSdk::ShowInterstitial() {
    // Showing uses up the loaded ad: a second call before the next load gives false and sends no
    // notice.
    if (!Exchange(&State::interstitialLoaded, false)) return false;
    // This is queued before the main thread gets its work, so `onShow` comes ahead of `onDismiss`.
    Notify(Read().interstitialListener, "onShow", NoAd, "local", "placeholder");
    mainThread.Post([this] {
        const auto dismiss = [this] {
            Notify(Read().interstitialListener, "onDismiss", NoAd);
            LoadInterstitial();  // The game asks only for the first one.
        };
        if (auto* view = View()) {
            view->ShowInterstitial(dismiss);
        } else {
            // With no view to dismiss the ad, it counts as dismissed at once, so the listener
            // still gets its `onDismiss` and the next ad is loaded.
            dismiss();
        }
    });
    return true;
}

template <class... Arguments>
void LocalAdSdk::Notify(const JavaObject& listener, const char* method, Arguments... arguments) {
    // The copied handle keeps the listener alive until the call. Text is copied only as a pointer,
    // so callers must pass string literals or others that last as long.
    if (listener) noticeThread.Post([=] { listener.Call(method, arguments...); });
}

}  // namespace Main

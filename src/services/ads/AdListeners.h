/*
 * Declares the objects that are handed to the Java ad SDK as its listeners, and the notices
 * through which the rest of the game hears from them. Subscribers attach to the notices of a
 * concrete listener, and Relay ties a Java method name to one of them. As notices are raised on
 * the Java thread, a subscriber must hand work over before it touches state that belongs to the
 * main thread.
 */
#pragma once

#include "services/java/JavaObject.h"
#include "services/java/Notice.h"

// The proxies through which the ad SDK reports back. Each raises its Java methods as notices, on the Java thread.

namespace Main {

struct AdLoadedEventArgs {
    std::string source;
    std::string id;
};

struct AdErrorEventArgs {
    std::string errorMsg;
};

/// What the listeners share: turning a Java method into a notice.
class AdListener : public JavaProxy {
protected:
    using JavaProxy::JavaProxy;

    // The type of the notice picks the overload: the interstitial's onShow, with
    // AdLoadedEventArgs, matches the second, while the native ad's plain onShow matches this one,
    // which alone accepts a log line.
    void Relay(const char* method, const Notice<>& notice, const char* logLine = nullptr);
    void Relay(const char* method, const Notice<AdLoadedEventArgs>& notice);
    void Relay(const char* method, const Notice<AdErrorEventArgs>& notice);
};

struct IBannerAdListener {
    Notice<> onSuccess;
};

struct IInterstitialAdListener {
    Notice<> onSuccess;
    Notice<> onFailure;
    Notice<> onDismiss;
};

struct IRewardVideoAdListener {};

struct IUniNativeAdListener {};

struct BannerAdListener : AdListener, IBannerAdListener {
    BannerAdListener();

    Notice<> onFailure;
    Notice<> onClick;
};

struct InterstitialAdListener : AdListener, IInterstitialAdListener {
    InterstitialAdListener();

    Notice<AdLoadedEventArgs> onShow;
    Notice<> onClick;
};

struct RewardVideoAdListener : AdListener, IRewardVideoAdListener {
    RewardVideoAdListener();

    Notice<> onSuccess;
    Notice<> onFailure;
    Notice<AdLoadedEventArgs> onShow;
    Notice<> onFinishWithReward;
    Notice<> onClick;
    Notice<> onDismiss;
};

struct UniNativeAdListener : AdListener, IUniNativeAdListener {
    UniNativeAdListener();

    Notice<> onSuccess;
    Notice<AdErrorEventArgs> onFailure;
    Notice<> onClick;
    Notice<> onShow;
    Notice<> onMediaDownloaded;
};

struct ConfigCenterUpdateListener : AdListener {
    ConfigCenterUpdateListener();

    Notice<> onConfigCenterUpdated;
};

struct MediationInitializeListener : AdListener {
    MediationInitializeListener();

    Notice<> onMediationInitialized;
};

struct AdManagerInitializeListener : AdListener {
    AdManagerInitializeListener();
};

}  // namespace Main

/*
 * Binds Java callbacks to C++ notices: a listener's constructor names the Java interface it stands
 * for and relays its methods one by one. The type of the notice picks the Relay overload, and with
 * it the arguments that are read. Interface and method names are plain strings that the compiler
 * cannot check, so they have to match the Java side exactly.
 */
#include "services/ads/AdListeners.h"

#include "engine/core/Debug.h"

namespace Main {

// The first argument of an ad's notice is the ad itself, which nobody needs.

void AdListener::Relay(const char* method, const Notice<>& notice, const char* logLine) {
    // The handler keeps `notice` by reference, so the notice must live as long as the handler; the
    // constructors below pass members of the listener itself.
    Answer(method, [this, &notice, logLine] {
        if (logLine) {
            Engine::Debug::Log(logLine);
        }
        notice.Raise(*this);
    });
}

void AdListener::Relay(const char* method, const Notice<AdLoadedEventArgs>& notice) {
    Answer(method, [this, &notice](JavaArguments arguments) {
        // Argument 0 is the ad, so the two texts are read from 1 and 2.
        notice.Raise(*this, {JavaArgument<std::string>(arguments, 1), JavaArgument<std::string>(arguments, 2)});
    });
}

void AdListener::Relay(const char* method, const Notice<AdErrorEventArgs>& notice) {
    Answer(method, [this, &notice](JavaArguments arguments) {
        notice.Raise(*this, {JavaArgument<std::string>(arguments, 1)});
    });
}

BannerAdListener::BannerAdListener() : AdListener("com.utility.ad.view.AdViewListener") {
    Relay("onSuccess", onSuccess, "banner ad loaded");
    Relay("onFailure", onFailure);
    Relay("onClick", onClick);
}

InterstitialAdListener::InterstitialAdListener() : AdListener("com.utility.ad.interstitial.InterstitialAdListener") {
    Relay("onSuccess", onSuccess, "inter ad loaded");
    // Only the overload for a notice without arguments takes a log line, so this failure is logged
    // without any error text from Java.
    Relay("onFailure", onFailure, "inter ad failed to load");
    Relay("onShow", onShow);
    Relay("onClick", onClick);
    Relay("onDismiss", onDismiss);
}

RewardVideoAdListener::RewardVideoAdListener() : AdListener("com.utility.ad.rewarded.RewardedAdListener") {
    Relay("onSuccess", onSuccess, "reward ad loaded");
    Relay("onFailure", onFailure, "reward ad failed to load");
    Relay("onShow", onShow);
    Relay("onFinishWithReward", onFinishWithReward);
    Relay("onClick", onClick);
    Relay("onDismiss", onDismiss);
}

UniNativeAdListener::UniNativeAdListener() : AdListener("com.utility.ad.nativead.UniNativeAdListener") {
    Relay("onSuccess", onSuccess);
    Relay("onFailure", onFailure);
    Relay("onClick", onClick);
    Relay("onShow", onShow);
    Relay("onMediaDownloaded", onMediaDownloaded);
}

// In Java's binary class names, `$` separates a nested type from the one around it.
ConfigCenterUpdateListener::ConfigCenterUpdateListener()
    : AdListener("com.utility.config.ConfigCenter$OnConfigCenterUpdateListener") {
    Relay("onConfigCenterUpdated", onConfigCenterUpdated, "config center update successful");
}

MediationInitializeListener::MediationInitializeListener() : AdListener("com.utility.ad.MediationInitializeListener") {
    Relay("onMediationInitialized", onMediationInitialized, "Mediation Initialized");
}

// Relays no method; it only names the interface.
AdManagerInitializeListener::AdManagerInitializeListener() : AdListener("com.utility.ad.AdManagerInitializeListener") {}

}  // namespace Main

#pragma once

#include <mutex>

#include "common/Main.h"
#include "engine/core/MainThread.h"
#include "services/java/JavaObject.h"
#include "services/local/WorkerThread.h"

namespace Main {

/// Stands in for the Java ad-and-configuration SDK. It sends its notices from a thread of its own.
class LocalAdSdk {
public:
    /// Without `servesPlaceholders`, every load fails and the player sees no ads.
    explicit LocalAdSdk(bool servesPlaceholders) : servesPlaceholders(servesPlaceholders) {}

    /// Makes the SDK's Java classes. They may be called for as long as this object lives.
    std::vector<JavaObject> Classes();
    /// Sends the notices under way, and no more.
    void Stop() { noticeThread.Stop(); }

private:
    struct State {
        JavaObject mediationListener;
        JavaObject interstitialListener;
        bool interstitialLoaded = false;
        bool bannerLoaded = false;
        bool bannerVisible = false;
        bool bannerAtTop = false;
    };

    JavaObject AdManagerClass();
    JavaObject BannerView();
    JavaObject Interstitial();

    State Read();
    /// Gives the value that the field had.
    template <class T>
    T Exchange(T State::* field, T value);
    void ChangeBanner(bool State::* field, bool value);
    void LoadInterstitial();
    bool ShowInterstitial();
    template <class... Arguments>
    void Notify(const JavaObject& listener, const char* method, Arguments... arguments);
    const char* LoadOutcome() const { return servesPlaceholders ? "onSuccess" : "onFailure"; }

    const bool servesPlaceholders;
    const MainThread mainThread;
    std::mutex mutex;
    State state;
    WorkerThread noticeThread;
};

}  // namespace Main

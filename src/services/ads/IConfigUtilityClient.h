#pragma once

#include "common/Main.h"
#include "engine/scene/Component.h"
#include "services/ads/AdListeners.h"

namespace Main {

enum class BannerSize {
    Banner_Smart = 1,
    Banner_Height_50,
    Banner_Height_90,
    Banner_320_50,
    Banner_768_90,
    Banner_Adaptive
};

enum class BannerPosition { Top = 1, Bottom };

/// The bridge to the ad-and-configuration SDK, as the ad policy sees it. It is called on the main thread only.
class IConfigUtilityClient {
public:
    virtual ~IConfigUtilityClient() = default;

    /// Starts the SDK. `component` hosts the wait for it; the callback runs once, on the main thread, when the ad
    /// objects exist or the time for them has run out.
    virtual void Initialize(Ref<Component> component, std::function<void()> initializeCallback) = 0;
    virtual void UpdateOrientation(int targetOri) = 0;
    /// Positions the banner and asks for one.
    virtual void ShowBanner(int placeid, BannerPosition pos) = 0;
    virtual void SetBannerVisibility(bool show) = 0;
    virtual void LoadInterstitial() = 0;
    // These two block until the UI thread has answered. A call that fails answers false.
    virtual bool IsInterstitialLoaded(int placeid) = 0;
    virtual bool ShowInterstitial(int placeid) = 0;

    // Made by `Initialize`.
    std::shared_ptr<InterstitialAdListener> interadListener;
    std::shared_ptr<BannerAdListener> bannerListener;
    std::shared_ptr<RewardVideoAdListener> rewardListener;
    std::shared_ptr<UniNativeAdListener> nativeListener;
};

}  // namespace Main

#pragma once

#include "services/ads/IConfigUtilityClient.h"

namespace Main {

class AdObjects;
class IJavaHost;

/// The one place where the game talks to the Java ad-and-configuration SDK.
class ConfigUtilityClient : public IConfigUtilityClient {
public:
    /// Throws `JavaError` when the platform has no such SDK.
    explicit ConfigUtilityClient(IJavaHost& java);

    void Initialize(Ref<Component> component, std::function<void()> initializeCallback) override;
    void UpdateOrientation(int targetOri) override;
    void ShowBanner(int placeid, BannerPosition pos) override;
    void SetBannerVisibility(bool show) override;
    void LoadInterstitial() override;
    bool IsInterstitialLoaded(int placeid) override;
    bool ShowInterstitial(int placeid) override;

private:
    /// Gives whether a configuration update is on its way.
    bool InitialConfigUtility();
    bool AskAboutInterstitial(std::function<bool()> query);

    IJavaHost& java;
    const std::shared_ptr<AdObjects> ads;
};

}  // namespace Main

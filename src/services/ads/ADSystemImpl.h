#pragma once

#include "engine/core/Architecture.h"
#include "services/ads/IADSystem.h"

namespace Main {

class IADInfo;
class IConfigUtilityClient;

/// A banner from five seconds after the SDK is ready; interstitials at least 30 seconds apart, and none in a new
/// player's first rounds.
class ADSystemImpl : public System, public IADSystem {
public:
    void InitAD(Component& component) override;
    Task<bool> ShowInterAd() override;

    void ShowBanner(bool isShowBanner);
    bool IsInterLoaded();

protected:
    void OnInit() override;

private:
    Task<> OnClientInitialized();
    Task<> LoadBanner();
    void LoadInter();
    bool IsAdTooClose() const;
    void RecordSuccessAdTick();
    Task<> InterAdClosed();
    Task<> GiveUpOn(Task<bool> dismissal);
    void EndInterstitial(bool dismissed);

    IADInfo* adInfo = nullptr;
    std::shared_ptr<IConfigUtilityClient> client;
    /// Pending while an interstitial is on screen.
    std::optional<CompletionSource<bool>> source;
};

}  // namespace Main

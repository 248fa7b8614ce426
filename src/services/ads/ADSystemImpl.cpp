/*
 * Runs the banner and the interstitials through one client, which InitAD creates and whose
 * readiness starts the loading after a delay. ShowInterAd waits on `source`, which is completed
 * either by the dismissal notice through InterAdClosed or by the time limit in GiveUpOn; both end
 * in EndInterstitial. Java's notice is handed to the main thread first, so `source` needs no lock.
 */
#include "services/ads/ADSystemImpl.h"

#include "common/IPersistenceUtility.h"
#include "engine/core/Debug.h"
#include "engine/core/Delay.h"
#include "engine/core/MainThread.h"
#include "engine/platform/Desktop.h"
#include "progress/model/IAppInfo.h"
#include "progress/model/IStatisticInfo.h"
#include "services/ServiceHosts.h"
#include "services/ads/ConfigUtilityClient.h"
#include "services/ads/IADInfo.h"
#include "services/analytics/IAppDataCollectInfo.h"

namespace Main {
namespace {

constexpr int Placement = 0;
constexpr auto FirstLoadDelay = 5s;
constexpr std::int64_t ShortestGapTicks = 30 * Time::TicksPerSecond;
constexpr int AdFreeFirstRounds = 4;
/// An SDK that never reports the dismissal would otherwise hold the game for ever.
constexpr auto LongestInterstitial = 3min;

// The SDK's numbers for the screen's orientation.
constexpr int Upright = 1;
constexpr int Landscape = 2;

// On the first launch this holds while TotalRound is 0 to 3; from 4 on, or on a later launch, it
// does not.
bool FirstLaunchNoAd() {
    return GetModel<IAppInfo>()->IsFirstAppLaunch().Get() == EIsFirstLaunch::True &&
           GetModel<IStatisticInfo>()->TotalRound().Get() < AdFreeFirstRounds;
}

}  // namespace

void ADSystemImpl::InitAD(Component& component) {
    client = std::make_shared<ConfigUtilityClient>(*ServiceHosts::Current().java);
    client->Initialize(component, [this] { OnClientInitialized().Forget(); });
}

Task<bool> ADSystemImpl::ShowInterAd() {
    // IsInterLoaded is also false while there is no client, so it guards the use of `client`
    // below.
    if (!IsInterLoaded() || IsAdTooClose() || FirstLaunchNoAd()) co_return false;

    const auto dismissal = source.emplace().Completion();  // Cancels an earlier caller that is still waiting.
    // `source` has to be filled before this call, as InterAdClosed drops a notice that finds it
    // empty.
    if (!client->ShowInterstitial(Placement)) {
        source.reset();
        co_return false;
    }
    GiveUpOn(dismissal).Forget();
    const bool dismissed = co_await dismissal;
    co_await NextFrame();
    // After a timeout nothing is recorded, so the gap still counts from the last ad that was
    // reported dismissed.
    if (dismissed) RecordSuccessAdTick();
    co_return dismissed;
}

void ADSystemImpl::ShowBanner(bool isShowBanner) {
    if (client) client->SetBannerVisibility(isShowBanner);
}

bool ADSystemImpl::IsInterLoaded() {
    return client && client->IsInterstitialLoaded(Placement);
}

void ADSystemImpl::OnInit() {
    adInfo = GetModel<IADInfo>();
}

Task<> ADSystemImpl::OnClientInitialized() {
    co_await Delay(FirstLoadDelay, EClock::Unscaled);
    LoadBanner().Forget();
    LoadInter();
}

Task<> ADSystemImpl::LoadBanner() {
    client->ShowBanner(Placement, BannerPosition::Bottom);
    co_await NextFrame();
    client->UpdateOrientation(Service<Display>().orientation == EOrientation::LandscapeLeft ? Landscape : Upright);
    ShowBanner(true);
}

void ADSystemImpl::LoadInter() {
    // The notice comes on a Java thread, perhaps while the game is quitting; the hand-over is then dropped.
    client->interadListener->onDismiss.Subscribe(
        [this, mainThread = MainThread()](const auto&...) { mainThread.Post([this] { InterAdClosed().Forget(); }); });
    client->LoadInterstitial();
}

bool ADSystemImpl::IsAdTooClose() const {
    // With the last ad at 100 s, 120 s is too close (100 > 90), but 130 s is not (100 > 100
    // fails).
    return adInfo->LastAdTick().Get() > Time::LocalTicks() - ShortestGapTicks;
}

void ADSystemImpl::RecordSuccessAdTick() {
    auto& count = GetModel<IAppDataCollectInfo>()->InterAdCount();
    count.Set(count.Get() + 1);
    adInfo->LastAdTick().Set(Time::LocalTicks());
    GetUtility<IPersistenceUtility>()->Save();
}

Task<> ADSystemImpl::InterAdClosed() {
    if (!source) co_return;
    co_await NextFrame();
    EndInterstitial(true);
}

Task<> ADSystemImpl::GiveUpOn(Task<bool> dismissal) {
    co_await Delay(LongestInterstitial, EClock::Unscaled);
    // Looks at the task of its own ad and not at `source`, which may by now belong to a later one.
    if (dismissal.IsCompleted()) co_return;
    Debug::LogWarning("The interstitial was never reported dismissed");
    EndInterstitial(false);
}

void ADSystemImpl::EndInterstitial(bool dismissed) {
    // Empties `source` before completing it, so a second report finds nothing to end, and code
    // resumed by SetResult can already start a new ad.
    if (auto ended = std::exchange(source, std::nullopt)) ended->SetResult(dismissed);
}

}  // namespace Main

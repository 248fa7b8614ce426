/*
 * Tests when the game may show ads, from the first request after SDK start to the count and time
 * stored after a dismissal. StartSdk brings the bridge up and clears the recorded calls, and
 * LoadAds goes on past the delay before ads are requested. Offer then plays one whole attempt,
 * answering true if an ad was shown and dismissed and false if it was refused.
 */
#include "engine/core/Time.h"
#include "engine/platform/Desktop.h"
#include "services/ScriptedJava.h"
#include "services/ServicesTest.h"
#include "services/ads/ADController.h"

namespace Main {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AdPolicyTest : public ServicesTest {
protected:
    void StartSdk() {
        Place<ADController>();
        Step();
        // The step before this creates the ad objects and registers the listener; the step after
        // it lets the controller notice that the SDK is ready.
        java.received.at("MediationInitializeListener").Call("onMediationInitialized");
        Step();
        java.TakeCalls();
    }
    void LoadAds() {
        StartSdk();
        Advance(6);
    }
    void Dismiss() { java.received.at("InterstitialAdListener").Call("onDismiss", JavaObject()); }
    /// Asks for an interstitial, and dismisses it if one is shown.
    bool Offer() {
        const auto shown = ads.ShowInterAd();
        // A refusal completes the task at once, so a pending task means an ad is on screen. It
        // takes three steps after the dismissal to complete, and Result may be read after that.
        if (!shown.IsCompleted()) {
            Dismiss();
            Step(3);
        }
        return shown.Result();
    }

    ScriptedJava& java = ScriptedJava::Install();
    IADSystem& ads = *GetSystem<IADSystem>();
    Observable<int>& shownCount = GetModel<IAppDataCollectInfo>()->InterAdCount();
};

TEST_F(AdPolicyTest, AsksForABannerAndOneInterstitialFiveRealSecondsAfterTheSdkIsReady) {
    EXPECT_FALSE(Offer()) << "before there is a bridge";
    StartSdk();
    Service<Display>().orientation = EOrientation::LandscapeLeft;
    // With game time stopped, the request still comes between 4.9 and 5.1 seconds, so this delay
    // runs on real time, unlike the waits inside the bridge.
    Time::SetScale(0);
    Advance(4.9F);
    EXPECT_THAT(java.TakeCalls(), IsEmpty());
    Advance(0.2F);
    EXPECT_THAT(java.TakeCalls(),
                ElementsAre("AdViewClient.setPosition(2)", "AdViewClient.load(AdViewListener)",
                            "ui: getInterstitialAd.load(InterstitialAdListener)", "ui: AdManager.onOritationChange(2)",
                            "ui: AdViewClient.setPosition(2)", "AdViewClient.setVisibility(true)"));
}

TEST_F(AdPolicyTest, ADismissalIsCountedAndSavedAndKeepsTheNextAdThirtySecondsAway) {
    LoadAds();
    const auto shown = ads.ShowInterAd();
    Advance(10);
    Dismiss();
    Step(2);
    EXPECT_FALSE(shown.IsCompleted());
    Step();
    EXPECT_TRUE(shown.Result());
    EXPECT_EQ(Service<Preferences>().GetInt("AppDataCollectInfoImpl.InterAdCount"), 1);
    // The stored time is that of completion, not of showing: the ten seconds the ad was open do
    // not count towards the gap. So 29 seconds later is too early, and 30.1 is enough.
    EXPECT_EQ(Service<Preferences>().GetString("ADInfoImpl.LastAdTick"), std::to_string(Time::LocalTicks()));

    Advance(29);
    EXPECT_FALSE(Offer());
    Advance(1.1F);
    EXPECT_TRUE(Offer());

    GetModel<IADInfo>()->LastAdTick().Set(Time::LocalTicks() + Time::TicksPerDay);
    EXPECT_FALSE(Offer()) << "the clock was set back";
}

TEST_F(AdPolicyTest, ThirtySecondsAfterTheLastAdIsJustFarEnough) {
    LoadAds();
    constexpr std::int64_t Gap = 30 * Time::TicksPerSecond;
    // The limit is inclusive: one tick short of thirty seconds refuses, exactly thirty seconds
    // shows.
    const std::pair<std::int64_t, bool> agesAndShows[] = {{Gap - 1, false}, {Gap, true}};
    for (const auto& [age, shows] : agesAndShows) {
        GetModel<IADInfo>()->LastAdTick().Set(Time::LocalTicks() - age);
        EXPECT_EQ(Offer(), shows) << age;
    }
}

TEST_F(AdPolicyTest, TheFirstRunIsFreeOfAdsForFourRounds) {
    LoadAds();
    GetModel<IAppInfo>()->IsFirstAppLaunch().Set(EIsFirstLaunch::True);
    GetModel<IStatisticInfo>()->TotalRound().Set(3);
    EXPECT_FALSE(Offer());
    GetModel<IStatisticInfo>()->TotalRound().Set(4);
    EXPECT_TRUE(Offer());
}

TEST_F(AdPolicyTest, NothingLoadedOrARefusedShowCountsNothingAndDisturbsNoLaterCall) {
    LoadAds();
    for (const char* refusal : {"isLoaded", "showInterAd"}) {
        java.answers[refusal] = false;
        EXPECT_FALSE(Offer()) << refusal;
        // Restoring the answer makes each pass test one refusal alone, first no loaded ad, then a
        // show call that is turned down.
        java.answers[refusal] = true;
    }
    // A dismissal with no ad open must be ignored. Had a refused attempt left something waiting
    // for it, the count would rise here.
    Dismiss();
    Step(3);
    EXPECT_EQ(shownCount.Get(), 0);
    EXPECT_TRUE(Offer());
}

TEST_F(AdPolicyTest, AnAdThatIsNeverDismissedIsCancelledByTheNextOrGivenUp) {
    LoadAds();
    const auto first = ads.ShowInterAd();
    // No dismissal arrives, so the first task is still open when the second request replaces it.
    // The second is still pending after 100 seconds and has given up with false by 181.
    Advance(100);
    const auto second = ads.ShowInterAd();
    EXPECT_EQ(first.Status(), ETaskStatus::Cancelled);
    Advance(100);
    EXPECT_FALSE(second.IsCompleted());
    Advance(81);
    EXPECT_FALSE(second.Result());
    EXPECT_EQ(shownCount.Get(), 0);
}

}  // namespace
}  // namespace Main

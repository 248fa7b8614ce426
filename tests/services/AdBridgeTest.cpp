/*
 * Drives the ad client against a scripted Java side that records calls, and checks their order,
 * their thread and the moment the client reports ready. Initialize makes the first SDK calls; the
 * ad objects are created later as work posted to the UI thread, whose calls are recorded with the
 * prefix "ui: ". Ready then follows the mediation listener's call, or a timeout if it stays
 * silent. TakeCalls hands over the record and empties it, so each check sees just the calls made
 * since the one before.
 */
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "services/ScriptedJava.h"
#include "services/ads/ConfigUtilityClient.h"
#include "support/EngineTest.h"

namespace Main {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class AdBridgeTest : public EngineTest {
protected:
    void Initialize() {
        // The callback counts instead of setting a flag, so a second ready report would show up as
        // 2.
        client.Initialize(host, [this] { ++readyCalls; });
    }
    // The listener is in java.received once the client has passed it to the SDK, which happens in
    // the posted UI work. Calling this before that work has run fails in at().
    void StartMediation() { java.received.at("MediationInitializeListener").Call("onMediationInitialized"); }

    // Members are initialised in the order they are declared, so java has to stay above client,
    // which is constructed from it.
    ScriptedJava& java = ScriptedJava::Install();
    ConfigUtilityClient client{java};
    Ref<Component> host = SceneObject::Create("Host").Add<Component>();
    int readyCalls = 0;
};

TEST_F(AdBridgeTest, MakesTheSdkCallsInOrderOnTheirThreads) {
    Initialize();
    EXPECT_THAT(
        java.TakeCalls(),
        ElementsAre("ConfigUtility.getInstance()", "AdManager.addTestDevices(A8C3E6D2F1B04975A2C8E3D6F0B19A47)",
                    "AdManager.addTestDevices(C4D7B9E2A6F3081D5C7E9B2A4D6F8E13)",
                    "AdManager.addTestDevices(7c2a9e41-3d8b-4f60-a1e7-95b3c8d2f064)",
                    "AdManager.addTestDevices(b3e8d1f2-9a47-4c05-8e6d-2f71a0c9b583)",
                    "AdManager.enableAttributionReporting(true)",
                    R"(getInstance.initialize(currentActivity, example.com, {"ad":{"banner":{"type":"priority","ad":[)"
                    R"({"type":"max","id":"9d4c2e7a1b6f3085","valid":30},)"
                    R"({"type":"google","id":"ca-app-pub-4519063825147790/6371942058","valid":30}]},)"
                    R"("inter":{"type":"priority","ad":[{"type":"max","id":"4e8b1d6c9a2f7053"}]}}}, null))",
                    "getInstance.getConfigCenter()",
                    "getConfigCenter.setOnConfigCenterUpdateListener(OnConfigCenterUpdateListener)",
                    "getInstance.checkConfigUD(currentActivity)"));

    // A busy UI thread holds posted work back until RunPosted, which separates the calls made
    // directly in this step from those that were posted.
    java.uiThreadBusy = true;
    Step();
    EXPECT_THAT(java.TakeCalls(),
                ElementsAre("AnalyticsReporter.<init>()", "AdManager.setAnalyticsReporter(AnalyticsReporter)",
                            "AdManager.setPreferedBannerSize(6)"));
    java.uiThreadBusy = false;
    java.RunPosted();
    EXPECT_THAT(java.TakeCalls(),
                ElementsAre("ui: AdManager.setMediationInitListener(MediationInitializeListener)",
                            "ui: AdManager.onCreate(currentActivity)", "ui: AdManager.getInterstitialAd(inter)",
                            "ui: AdViewClient.<init>(banner, currentActivity, 2)",
                            "ui: AdManager.onStart(currentActivity)", "ui: AdManager.onResume(currentActivity)"));
    // The ad objects exist by now, but the mediation listener has not been called, so another step
    // must not make the client ready.
    Step();
    EXPECT_EQ(readyCalls, 0);
    StartMediation();
    Step();
    EXPECT_EQ(readyCalls, 1);

    client.ShowBanner(0, BannerPosition::Top);
    client.SetBannerVisibility(true);
    client.UpdateOrientation(1);
    client.LoadInterstitial();
    EXPECT_TRUE(client.IsInterstitialLoaded(0));
    EXPECT_TRUE(client.ShowInterstitial(7));
    EXPECT_THAT(java.TakeCalls(),
                ElementsAre("AdViewClient.setPosition(1)", "AdViewClient.load(AdViewListener)",
                            "AdViewClient.setVisibility(true)", "ui: AdManager.onOritationChange(1)",
                            "ui: AdViewClient.setPosition(2)", "ui: getInterstitialAd.load(InterstitialAdListener)",
                            "ui: getInterstitialAd.isLoaded()", "ui: AdManager.showInterAd(inter, 7)"));
}

TEST_F(AdBridgeTest, ASilentSdkGetsThreeSecondsOfGameTimeForItsUpdateAndThreeMoreToStart) {
    // Answering true makes the client wait for a configuration update. In the first test, without
    // this answer, the ad objects are created at the next step.
    java.answers["checkConfigUD"] = true;
    Initialize();
    java.TakeCalls();
    // At time scale 0 ten seconds pass without counting towards the wait, which shows that the
    // timeout runs on scaled game time.
    Time::SetScale(0);
    Advance(10);
    Time::SetScale(1);
    Advance(2.9F);
    EXPECT_THAT(java.TakeCalls(), IsEmpty());
    // 2.9 + 0.2 = 3.1 seconds crosses the first limit, so the objects are created without a
    // notice. The second wait begins there: 2.8 seconds more is too short, and another 0.2
    // completes it.
    Advance(0.2F);
    EXPECT_THAT(java.TakeCalls(), Contains("ui: AdManager.onResume(currentActivity)"));
    Advance(2.8F);
    EXPECT_EQ(readyCalls, 0);
    Advance(0.2F);
    EXPECT_EQ(readyCalls, 1);
}

TEST_F(AdBridgeTest, TheConfigurationNoticeCreatesTheAdObjectsEarlyAndOnlyOnce) {
    java.answers["checkConfigUD"] = true;
    Initialize();
    Advance(1);
    // The notice comes after one second, ahead of the three-second fallback, and must trigger the
    // creation by itself.
    java.received.at("OnConfigCenterUpdateListener").Call("onConfigCenterUpdated");
    EXPECT_THAT(java.TakeCalls(), Contains("ui: AdManager.onResume(currentActivity)"));
    // Ten seconds take the test past the moment when the fallback would have fired. An empty
    // record shows that it did not create the objects a second time, and since mediation was never
    // reported, ready came from its own timeout.
    Advance(10);
    EXPECT_THAT(java.TakeCalls(), IsEmpty());
    EXPECT_EQ(readyCalls, 1);
}

TEST_F(AdBridgeTest, WithItsHostGoneItIsReadyAtOnceAndDoesNothingUntilTheObjectsExist) {
    // The host has to be gone before Initialize is called. Ready is then reported inside that
    // call, with no step in between.
    host->Owner().DestroyNow();
    java.uiThreadBusy = true;
    Initialize();
    EXPECT_EQ(readyCalls, 1);
    EXPECT_THAT(java.TakeCalls(), Contains("AdManager.setPreferedBannerSize(6)"));

    // The busy UI thread still holds the creation back, so there is no banner or interstitial
    // object to act on. The calls must reach Java with nothing, and showing answers false.
    client.ShowBanner(0, BannerPosition::Bottom);
    client.SetBannerVisibility(true);
    EXPECT_FALSE(client.ShowInterstitial(0));
    EXPECT_THAT(java.TakeCalls(), IsEmpty());
    EXPECT_THAT(TakeMessages(), Contains("initial error"));
}

TEST_F(AdBridgeTest, AFailedCreationSkipsTheRestAndAFailedQueryAnswersFalse) {
    java.failing = {"onStart", "isLoaded"};
    Initialize();
    Step();
    // onResume normally follows onStart. With onStart as the last call, the failure has ended the
    // creation sequence at that point.
    EXPECT_EQ(java.TakeCalls().back(), "ui: AdManager.onStart(currentActivity)");
    EXPECT_THAT(TakeErrors(), ElementsAre("onStart failed", "the stack"));
    // A creation that broke off must not block the game: the mediation listener was registered
    // before the failing call, so ready still arrives.
    StartMediation();
    Step();
    EXPECT_EQ(readyCalls, 1);

    EXPECT_FALSE(client.IsInterstitialLoaded(0));
    EXPECT_THAT(TakeErrors(), ElementsAre("isLoaded failed"));
}

TEST_F(AdBridgeTest, TheRewardedAndNativeListenersPassOnWhatTheSdkTellsThem) {
    Initialize();
    std::vector<std::string> heard;
    client.rewardListener->onShow.Subscribe([&](auto&, const auto& ad) { heard.push_back(ad.source + ad.id); });
    client.rewardListener->onFinishWithReward.Subscribe([&](const auto&...) { heard.emplace_back("reward"); });
    client.nativeListener->onFailure.Subscribe([&](auto&, const auto& error) { heard.push_back(error.errorMsg); });

    const JavaObject ad = java.Named("ad");
    // The Java arguments become the fields of the ad the subscriber gets: "source/" and "7" are
    // joined to "source/7".
    JavaObject(client.rewardListener).Call("onShow", ad, "source/", "7");
    JavaObject(client.rewardListener).Call("onFinishWithReward", ad);
    // Nothing subscribes to this event, so it must pass without an error and add nothing to heard.
    JavaObject(client.nativeListener).Call("onMediaDownloaded", ad);
    JavaObject(client.nativeListener).Call("onFailure", ad, "no fill");
    EXPECT_THAT(heard, ElementsAre("source/7", "reward", "no fill"));
    EXPECT_THROW(JavaObject(std::make_shared<AdManagerInitializeListener>()).Call("onSuccess", ad), JavaError);
}

}  // namespace
}  // namespace Main

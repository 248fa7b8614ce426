/*
 * Covers the services around the game: language, outgoing links, consent, settings overrides,
 * attribution and win milestones. Many cases are driven by settings that are read at launch, so
 * they change an option or write an override file and then relaunch. Results are read from the
 * links handler, the scripted Java calls, or the messages and errors the engine collected.
 */
#include <fstream>

#include "engine/core/Paths.h"
#include "engine/platform/Desktop.h"
#include "engine/scene/SceneObject.h"
#include "services/ScriptedJava.h"
#include "services/ServiceSettings.h"
#include "services/analytics/AttributionStatus.h"
#include "services/analytics/AttributionUtils.h"
#include "services/local/LocalAttribution.h"
#include "services/platform/AndroidPlatformUtilityImpl.h"
#include "services/platform/Consent.h"
#include "support/EngineTest.h"

namespace Main {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class PlatformServicesTest : public EngineTest {
protected:
    void RelaunchWithOverride(std::string_view json) {
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before the relaunch reads it.
        std::ofstream(folder.path / "services.json") << json;
        options.dataDir = folder.path;
        Relaunch();
    }

    AndroidPlatformUtilityImpl platform;
};

TEST_F(PlatformServicesTest, TheDeviceLanguageFallsBackToEnglish) {
    using enum ELocalization;
    // The first pair is spelled out so that the list's type can be deduced. Codes match in either
    // case, as "IT" shows, and a language without a match, such as "zh", gives English.
    for (const auto& [code, language] :
         {std::pair{"pt", Portuguese}, {"IT", Italian}, {"ko", Korean}, {"zh", English}}) {
        options.languageCode = code;
        Relaunch();
        EXPECT_EQ(platform.PlatformLanguage(), language) << code;
    }
}

TEST_F(PlatformServicesTest, OpensTheStoreThePrivacyPageAndAMail) {
    std::vector<std::string> opened;
    Service<Links>().handler = [&](const std::string& address) { opened.push_back(address); };
    platform.Evaluation();
    platform.ContactUs();
    // No address is configured yet, so this opens the bundled page; the second call, after the
    // setting changes, opens that address instead.
    platform.Privacy();
    Service<ServiceSettings>().privacyPage = "https://example.org/privacy";
    platform.Privacy();

    const auto bundled = AssetRoot() / "config/privacy.html";
    // Comparing addresses would pass even if the page were not there, so its existence is checked
    // separately.
    EXPECT_TRUE(exists(bundled));
    EXPECT_THAT(opened, ElementsAre("https://store.example.com/store/apps/details?id=com.example.vantor",
                                    "mailto:support@example.com?subject=Vantor Feedback&body=", FileAddress(bundled),
                                    "https://example.org/privacy"));
}

TEST_F(PlatformServicesTest, ConsentStartsOnTheFirstFrame) {
    auto& java = ScriptedJava::Install();
    SceneObject::Create("Consent").Add<ConsentTool>();
    Step(2);
    EXPECT_THAT(java.TakeCalls(), ElementsAre("ConsentUtility.getInstance()", "getInstance.onCreate(currentActivity)"));
}

TEST_F(PlatformServicesTest, AMalformedOverrideIsReportedAndLeavesTheDefaults) {
    // Each key stands alone: the valid mail address is applied, the list with a number in it is
    // rejected whole, leaving the four default devices, and the unknown key is reported.
    RelaunchWithOverride(R"({"supportMail": "me@example.org", "testDevices": ["a", 1], "typo": 1})");
    EXPECT_EQ(Service<ServiceSettings>().supportMail, "me@example.org");
    EXPECT_EQ(Service<ServiceSettings>().testDevices.size(), 4);
    const auto file = HasSubstr(folder.path / "services.json");
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(file, HasSubstr("testDevices")), AllOf(file, HasSubstr("typo"))));

    // The closing brace is missing, so nothing is taken from the file, not even the flag that
    // comes before the break.
    RelaunchWithOverride(R"({"placeholderAds": true)");
    EXPECT_FALSE(Service<ServiceSettings>().placeholderAds);
    EXPECT_THAT(TakeErrors(), ElementsAre(file));
}

TEST_F(PlatformServicesTest, AttributionComesFromTheNetworkUnlessARemoteFlagIsSet) {
    // Without a network the result is Organic, whatever the campaign says. Matching is exact: a
    // trailing space in the network and a missing space in the campaign cost the offerwall and iap
    // flags, while iaa stays. A remote flag replaces the network, as the last case shows, and sets
    // just its own kind.
    const std::pair<const char*, const char*> cases[] = {
        {"{}", "Organic, iaa: False, iap: False, offerwall: False"},
        {R"({"attributionCampaign": "Unheard IAP"})", "Organic, iaa: False, iap: False, offerwall: False"},
        {R"({"attributionNetwork": ""})", "Organic, iaa: False, iap: False, offerwall: False"},
        {R"({"attributionNetwork": "Tapjoy", "attributionCampaign": "Summer IAP"})",
         "Tapjoy, iaa: True, iap: True, offerwall: True"},
        {R"({"attributionNetwork": "Tapjoy ", "attributionCampaign": "SummerIAP"})",
         "Tapjoy , iaa: True, iap: False, offerwall: False"},
        {R"({"remoteFlags": {"fromIAAAD": true}})", "Google Ads, iaa: True, iap: False, offerwall: False"},
        {R"({"attributionNetwork": "tyrads", "remoteFlags": {"fromIAPAD": true}})",
         "Google Ads, iaa: False, iap: True, offerwall: False"},
    };
    for (const auto& [settings, expected] : cases) {
        RelaunchWithOverride(settings);
        AttributionStatus status;
        const auto initialising = status.IntitializeAsync();
        Step(2);
        EXPECT_EQ(initialising.Status(), ETaskStatus::Succeeded);
        status.PrintStatus();
        EXPECT_EQ(TakeMessages().back(), std::string("platform : ") + expected);
    }
}

TEST_F(PlatformServicesTest, AFailedFetchKeepsTheAttributionAndSkipsTheCallback) {
    struct Offline : LocalRemoteConfig {
        using LocalRemoteConfig::LocalRemoteConfig;
        // Only the reported status changes. The flag passed in below would switch the platform if
        // it were activated, so "playio" surviving shows that the fetched values were not used.
        ELastFetchStatus LastFetchStatus() const override { return ELastFetchStatus::Failure; }
    };
    RelaunchWithOverride(R"({"attributionNetwork": "playio"})");
    ServiceHosts::Current().remoteConfig = std::make_unique<Offline>(IRemoteConfigClient::Flags{{"fromIAPAD", true}});
    AttributionStatus status;
    // The callback fails the test if it runs, since it may be called only after a successful
    // activation.
    status.UpdateAttributioDataAsync([] { ADD_FAILURE() << "nothing was activated"; }).Forget();
    Step(2);
    EXPECT_EQ(status.GetPlatform(), "playio");
    EXPECT_THAT(TakeErrors(), ElementsAre("FetchComplete was unsuccessful\nLastFetchStatus: Failure"));
}

TEST_F(PlatformServicesTest, OnlyMilestonesOfWonBattlesAreTracked) {
    // 21 calls, for 0 to 20 wins, leave two messages, so the other counts must pass without a
    // trace.
    for (int wins = 0; wins <= 20; ++wins) AttributionUtils::SendWinCounts(wins);
    EXPECT_THAT(TakeMessages(), ElementsAre(HasSubstr("q7wpkd"), HasSubstr("m3tbye")));
}

}  // namespace
}  // namespace Main

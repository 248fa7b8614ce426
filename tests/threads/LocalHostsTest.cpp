// The services against the local hosts and their real threads. These tests also run under ThreadSanitizer.
#include <fstream>
#include <thread>

#include "services/ServiceHosts.h"
#include "services/ServiceSettings.h"
#include "services/ServicesTest.h"
#include "services/ads/ADController.h"
#include "services/ads/AdListeners.h"
#include "services/analytics/AnalyticsComponent.h"
#include "services/local/IPlaceholderAdView.h"

namespace Main {
namespace {

// Keeps the last state asked of the banner and the callback of the last interstitial, so that a
// test decides when the ad is dismissed, or that it never is.
struct RecordedAdView : Component, IPlaceholderAdView {
    void SetBanner(bool visible, bool atTop) override { bannerAtBottom = visible && !atTop; }
    void ShowInterstitial(std::function<void()> onDismissed) override { dismiss = std::move(onDismissed); }

    bool bannerAtBottom = false;
    std::function<void()> dismiss;
};

class LocalHostsTest : public ServicesTest {
protected:
    // The setting is written after the relaunch and before the services are installed, so that
    // installing them already finds it. Each launch places a new view, so a test must use the one
    // returned by its latest launch.
    RecordedAdView& Launch(bool placeholderAds) {
        options.dataDir = folder.path;
        Relaunch();
        Service<ServiceSettings>().placeholderAds = placeholderAds;
        InstallServices();
        Place<AnalyticsComponent>();
        Place<ADController>();
        return Place<RecordedAdView>();
    }

    /// Gives the other threads their turn between frames. The limit only ends a test that would otherwise hang.
    bool StepUntil(const std::function<bool()>& condition) {
        // At half a millisecond of sleep per frame, the limit gives the other threads at least
        // five seconds.
        for (int frame = 0; frame < 10'000 && !condition(); ++frame) {
            std::this_thread::sleep_for(std::chrono::microseconds(500));
            Step();
        }
        // Asked once more because the last step allowed may be the one that fulfils it.
        return condition();
    }

    // Reads the file afresh at each call. A file that cannot be opened yet gives no lines, so a
    // test can poll this before the first event is written.
    std::vector<std::string> EventLines() const {
        std::vector<std::string> lines;
        std::ifstream file(folder.path / "analytics.jsonl");
        for (std::string line; std::getline(file, line);) lines.push_back(line);
        return lines;
    }
};

TEST_F(LocalHostsTest, PlaceholdersRunTheWholePolicyAndLoadTheNextAdByThemselves) {
    auto& view = Launch(true);
    ASSERT_TRUE(StepUntil([&] { return view.bannerAtBottom; }));
    for (int ad = 0; ad < 2; ++ad) {
        const auto shown = GetSystem<IADSystem>()->ShowInterAd();
        ASSERT_TRUE(StepUntil([&] { return view.dismiss != nullptr; }));
        EXPECT_FALSE(shown.IsCompleted());
        // The callback is taken out before it is called. Left in place, it would satisfy the next
        // round's wait for an ad before that ad is shown.
        std::exchange(view.dismiss, nullptr)();
        ASSERT_TRUE(StepUntil([&] { return shown.IsCompleted(); }));
        EXPECT_TRUE(shown.Result());
        Advance(31);
    }
}

TEST_F(LocalHostsTest, ByDefaultThereAreNoAdsAndEventsGoToAFile) {
    const auto& view = Launch(false);
    GetSystem<IAppDataCollectSystem>()->GuideSteps(0);
    ASSERT_TRUE(StepUntil([&] { return !EventLines().empty(); }));
    Advance(10);
    EXPECT_FALSE(view.bannerAtBottom);
    EXPECT_FALSE(GetSystem<IADSystem>()->ShowInterAd().Result());

    GetSystem<IAppDataCollectSystem>()->PopoverRate("\"quoted\"");
    // The second event is not waited for: quitting has to write out what is still pending, and the
    // relaunch must keep the lines already in the file.
    Relaunch();
    EXPECT_THAT(EventLines(),
                testing::ElementsAre(R"({"event":"guide_step","params":{"para_1":"page1"}})",
                                     R"({"event":"popover_rate","params":{"para_1":"\"quoted\"","para_2":"0"}})"));
}

TEST_F(LocalHostsTest, QuittingInTheMiddleOfAnythingIsSafe) {
    // Quits after 0, 1, 2 and 3 frames, first while the services start and then while an ad is
    // being shown.
    for (int frames = 0; frames < 4; ++frames) {
        Launch(true);
        Step(frames);

        auto& view = Launch(true);
        ASSERT_TRUE(StepUntil([&] { return view.bannerAtBottom; }));
        const auto shown = GetSystem<IADSystem>()->ShowInterAd();
        Step(frames);
        // After so few frames the ad may not have reached the view yet, so there may be nothing to
        // dismiss.
        if (view.dismiss) view.dismiss();
        Relaunch();
        // No frame runs between the dismissal and the relaunch, so even a dismissed ad is expected
        // to end as cancelled.
        EXPECT_EQ(shown.Status(), ETaskStatus::Cancelled);
    }
}

TEST(NoticeTest, HandlersMayComeAndGoWhileAnotherThreadRaises) {
    constexpr int Threads = 4;
    constexpr int HandlersEach = 200;
    BannerAdListener listener;
    std::atomic<int> calls = 0;
    {
        // The threads join when this vector goes out of scope, so the final count below runs with
        // no other thread raising.
        std::vector<std::jthread> threads(Threads);
        for (auto& thread : threads) {
            thread = std::jthread([&] {
                for (int handler = 0; handler < HandlersEach; ++handler) {
                    const auto token = listener.onClick.Subscribe([&](const auto&...) { ++calls; });
                    listener.Invoke("onClick", {});
                    // Odd handlers leave again, so 100 of each thread's 200 stay and the last
                    // raise must reach 4 * 100 = 400.
                    if (handler % 2 == 1) listener.onClick.Unsubscribe(token);
                }
            });
        }
    }
    // How many calls the threads made depends on how they interleaved, so only the raise that
    // follows is counted.
    calls = 0;
    listener.Invoke("onClick", {});
    EXPECT_EQ(calls, Threads * HandlersEach / 2);
}

}  // namespace
}  // namespace Main

/*
 * Launches the game with placeholder ads switched on and checks the banner at the bottom of the
 * screen, then an interstitial that a tap closes.
 */
#include <thread>

#include "app/form/PlaceholderAds.h"
#include "engine/core/Architecture.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "services/ServiceSettings.h"
#include "services/ads/IADSystem.h"
#include "support/GameTest.h"

namespace Main {
namespace {

class PlaceholderAdsTest : public GameTest {
protected:
    /// Gives the ad host's threads their turn between frames.
    bool AdvanceUntil(const std::function<bool()>& condition) {
        return game.AdvanceUntil([&] {
            std::this_thread::sleep_for(std::chrono::microseconds(500));
            return condition();
        });
    }
};

TEST_F(PlaceholderAdsTest, TheGameShowsABannerAndAnInterstitialThatATapDismisses) {
    // Set before the launch, so that the game starts up with the placeholders.
    Service<ServiceSettings>().placeholderAds = true;
    game.LaunchToTable();
    const Ref view = Scene::Current().FindActive<PlaceholderAds>();
    ASSERT_TRUE(AdvanceUntil([&] {
        // A ray near the bottom edge has to hit something inside the ad view, which proves that
        // the banner is there and on top.
        const auto* atTheBottom = RaycastCanvases({540, 50});
        return atTheBottom && atTheBottom->IsInside(view->Owner());
    }));

    const auto shown = GetSystem<IADSystem>()->ShowInterAd();
    game.Advance(1);
    game.Tap(view->CloseButton()->Owner());
    ASSERT_TRUE(AdvanceUntil([&] { return shown.IsCompleted(); }));
    EXPECT_TRUE(shown.Result());
    // The close button belongs to the interstitial and is gone once that is dismissed, while the
    // view itself stays.
    EXPECT_FALSE(view->CloseButton());
}

}  // namespace
}  // namespace Main

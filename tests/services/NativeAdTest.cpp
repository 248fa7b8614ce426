/*
 * Exercises the native ad card: its texts, the SDK view laid over its parts, its way back to the
 * main thread and its ad choices badge. BuildNativeAd assembles the card that each test gets as a
 * fresh template instance. Loading fills the texts directly but posts the view work to the UI
 * thread, so the tests hold that thread back to see how the two interleave with a reset.
 */
#include <thread>

#include "engine/core/Paths.h"
#include "engine/platform/Desktop.h"
#include "engine/scene/Builder.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/ScriptedJava.h"
#include "services/ServiceHosts.h"
#include "services/native/AdChoices.h"
#include "services/native/AdHandler.h"
#include "services/native/UniNativeAdObject.h"
#include "support/EngineTest.h"
#include "support/OneFileServer.h"

namespace Main {
namespace {

using testing::ElementsAre;

void BuildNativeAd(Builder canvas) {
    const auto root = canvas.With<Canvas>().With<CanvasScaler>().Child("Ad", {400, 200});
    auto& ad = root.Add<UniNativeAdObject>();
    for (auto* text : {&ad.advertiserName, &ad.socialContext, &ad.body, &ad.sponsored, &ad.headline}) {
        *text = root.Child("Text", {100, 20}).Add<Text>();
    }
    // The odd size gives edges at half pixels: a width of 101 around x = 540 runs from 489.5 to
    // 590.5 and is sent as 490 to 591.
    ad.mediaView = *root.Child("Media", {101, 50.5F}).At(0, 100);
    // Label and button share one object, so the label is found through the button's owner.
    ad.callToActionButton = root.Child("Button", {80, 40}).With<Text>().Add<Button>();

    const auto badge = root.Child("Badge");
    ad.adChoices = badge.Add<AdChoices>();
    ad.adChoices->image = badge.Add<Image>();
    ad.adChoices->canvasGroup = badge.Add<CanvasGroup>();
}

class NativeAdTest : public EngineTest {
protected:
    ScriptedJava& java = ScriptedJava::Install();
    UniNativeAdObject& ad = *Template("NativeAd", BuildNativeAd).Instantiate().GetInChildren<UniNativeAdObject>();
};

TEST_F(NativeAdTest, FillsItsTextsAndLaysTheSdkViewOverItsPartsUntilReset) {
    for (const char* getter : {"getAdvertiserName", "getAdLinkDescription", "getSponsoredTranslation",
                               "getAdTranslation", "getPromotedTranslation", "getAdBodyText", "getAdSocialContext",
                               "getAdChoicesImageUrl", "getAdChoicesText", "getAdChoicesLinkUrl"}) {
        // An empty answer stands for a text the SDK does not supply, which makes the card use its
        // own fallback.
        java.answers[getter] = {};
    }
    java.answers.insert({{"getAdHeadline", "Tea"}, {"getAdCallToAction", "Brew"}, {"content", 9}, {"INVISIBLE", 4}});
    // Holding posted work back makes Reset come before the view has been built, which is the order
    // most likely to go wrong.
    java.uiThreadBusy = true;
    // The card is hidden first so that finding it active afterwards proves that loading shows it.
    ad.HideAd();
    ad.LoadResourceAndShowAd(java.Named("ad"));
    EXPECT_TRUE(ad.Owner().IsActiveSelf());
    EXPECT_EQ(ad.headline->GetText(), "Tea");
    // None of the translation getters gave a text, so the label falls back to "Ad".
    EXPECT_EQ(ad.sponsored->GetText(), "Ad");
    EXPECT_EQ(ad.callToActionButton->Owner().Get<Text>()->GetText(), "Brew");

    ad.Reset();
    // The ad is let go at once, even though its UI work is still queued.
    EXPECT_EQ(ad.GetNativeAd(), nullptr);
    java.TakeCalls();
    java.RunPosted();
    // The queued work keeps its order: the view is populated, then hidden, and then the ad is
    // destroyed and the view removed. Rectangles are left, top, right, bottom with y growing
    // downwards, so the 400 by 200 card around (540, 960) is (340, 860, 740, 1060). The icon was
    // never assigned and gets an empty rectangle.
    EXPECT_THAT(
        java.TakeCalls(),
        ElementsAre("ui: currentActivity.findViewById(9)", "ui: ad.createPopulateHelper()",
                    "ui: Rect.<init>(340, 860, 740, 1060)", "ui: createPopulateHelper.setRootView(Rect)",
                    "ui: Rect.<init>(490, 834, 591, 884)", "ui: createPopulateHelper.setMediaView(Rect)",
                    "ui: Rect.<init>(0, 0, 0, 0)", "ui: createPopulateHelper.setIconView(Rect)",
                    "ui: Rect.<init>(500, 940, 580, 980)", "ui: createPopulateHelper.setCtaView(Rect)",
                    "ui: Rect.<init>(490, 950, 590, 970)", "ui: createPopulateHelper.setHeadlineView(Rect)",
                    "ui: createPopulateHelper.populate(currentActivity, findViewById)", "ui: populate.setVisibility(4)",
                    "ui: populate.getParent()", "ui: ad.destroy()", "ui: getParent.removeView(populate)"));
}

TEST_F(NativeAdTest, AnAdMustBeRegisteredAndHaveData) {
    java.answers["getNativeAdData"] = {};
    UniNativeAd bare;
    // An ad that has not been given a scene object refuses to load. Once registered it loads, but
    // without ad data registering the views answers -1.
    EXPECT_THROW(bare.LoadAd(java.Named("ad")), std::logic_error);
    bare.RegisterSceneObject(ad.Owner());
    bare.LoadAd(java.Named("ad"));
    EXPECT_EQ(bare.RegisterViewsForInteraction(NativeAdParts<PixelRect>()), -1);
}

TEST_F(NativeAdTest, TheHandlerBringsWorkFromAnotherThreadToTheMainOne) {
    const auto& handler = ad.Owner().Add<AdHandler>();
    std::thread::id ranOn;
    // Joining first guarantees that the action is queued before the step that runs it, and that
    // ranOn is not touched by two threads at once.
    std::thread([&] { handler.ExecuteOnMainThread([&] { ranOn = std::this_thread::get_id(); }); }).join();
    Step();
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST_F(NativeAdTest, AdChoicesFollowsOnlyWebAddresses) {
    // Requests to the local server must not be sent through a proxy set in the environment.
    setenv("no_proxy", "127.0.0.1", 1);
    const auto picture = AssetRoot() / "art/icon.png";
    const OneFileServer server(picture);
    std::vector<std::string> opened;
    Service<Links>().handler = [&](const std::string& address) { opened.push_back(address); };

    auto& badge = *ad.adChoices;
    // The file address comes first, while the badge has no picture yet: a size of 0 then proves
    // that nothing was loaded. After the server's 256 pixel picture it would prove nothing.
    for (const auto& address : {FileAddress(picture), server.address}) {
        badge.imageUrl = badge.linkURL = address;
        badge.AdChoicesTapped();
        // The download takes real time, so the loop steps until the task is done instead of
        // assuming a number of frames.
        for (const auto loading = badge.LoadAdChoicesImage(); !loading.IsCompleted();) Step();
        EXPECT_EQ(badge.image->GetSprite().Size().x, address == server.address ? 256 : 0);
    }
    EXPECT_THAT(opened, ElementsAre(server.address));
}

}  // namespace
}  // namespace Main

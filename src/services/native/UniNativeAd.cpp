/*
 * Connects a native ad in the scene with its Android view. Loading copies the ad's texts,
 * registration turns scene objects into pixel rectangles and has the SDK build a view over them,
 * and a reset removes both ends. View work is posted to the UI thread and shares only the
 * container, so it can still run after the ad object is gone.
 */
#include "services/native/UniNativeAd.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/scene/Camera.h"
#include "services/ServiceHosts.h"
#include "services/native/AdHandler.h"

namespace Main {

/// What the work posted to the UI thread shares. Only that thread touches the view.
struct NativeAdContainer {
    const JavaObject bridgedNativeAd;
    const JavaObject context;
    JavaObject adview;
};

namespace {

// Loading walks this table, so a new text needs only a member and a row here.
constexpr std::pair<const char*, std::string NativeAdTexts::*> TextGetters[] = {
    {"getAdvertiserName", &NativeAdTexts::advertiserName},
    {"getAdHeadline", &NativeAdTexts::headline},
    {"getAdLinkDescription", &NativeAdTexts::linkDescription},
    {"getSponsoredTranslation", &NativeAdTexts::sponsoredTranslation},
    {"getAdTranslation", &NativeAdTexts::adTranslation},
    {"getPromotedTranslation", &NativeAdTexts::promotedTranslation},
    {"getAdBodyText", &NativeAdTexts::body},
    {"getAdCallToAction", &NativeAdTexts::callToAction},
    {"getAdSocialContext", &NativeAdTexts::socialContext},
    {"getAdChoicesImageUrl", &NativeAdTexts::adChoicesImageURL},
    {"getAdChoicesText", &NativeAdTexts::adChoicesText},
    {"getAdChoicesLinkUrl", &NativeAdTexts::adChoicesLinkURL},
};

IJavaHost& Java() {
    return *ServiceHosts::Current().java;
}

/// Runs on the UI thread, and gives the view that the SDK has made, if any.
JavaObject Populate(IJavaHost& java, const JavaObject& ad, const NativeAdParts<PixelRect>& parts) {
    const auto activity = java.CurrentActivity();
    // The id is a static field of the nested class `android.R.id`, which Java's class lookup
    // spells with a dollar sign.
    const auto content = activity.Call<JavaObject>("findViewById", java.FindClass("android.R$id").Get<int>("content"));
    const auto helper = ad.Call<JavaObject>("createPopulateHelper");
    const auto place = [&](const char* setter, PixelRect at) {
        // Android's `Rect` takes left, top, right and bottom, not a size: x 10, y 20, width 100
        // and height 50 become 10, 20, 110, 70.
        helper.Call(setter, java.New("android.graphics.Rect", at.x, at.y, at.x + at.width, at.y + at.height));
    };
    place("setRootView", parts.root);
    place("setMediaView", parts.media);
    place("setIconView", parts.icon);
    place("setCtaView", parts.callToAction);
    place("setHeadlineView", parts.headline);
    return helper.Call<JavaObject>("populate", activity, content);
}

}  // namespace

// Screen points count y from the bottom and Android from the top, so the upper edge is subtracted
// from the screen height. On a screen 1080 high, corners (100, 200) and (300.5, 260) give x 100, y
// 820, width 201 and height 60. A missing object gives a default rectangle.
PixelRect GetScreenRect(const SceneObject* object, const Camera& camera) {
    if (!object) return {};
    const auto onScreen = [&](Vec2 corner) {
        // The way through world units leaves a little noise, which must not round to a whole pixel.
        constexpr float StepsPerPixel = 64;
        // A width of 200.001 snaps back to 200 here; without this, `ceil` below would make it 201.
        return glm::round(Vec2(camera.WorldToScreenPoint(object->TransformPoint({corner, 0}))) * StepsPerPixel) /
               StepsPerPixel;
    };
    const Rect area{onScreen(object->LocalRect().min), onScreen(object->LocalRect().max)};
    return {.x = static_cast<int>(std::nearbyint(area.min.x)),
            .y = static_cast<int>(std::floor(Screen::Height - area.max.y)),
            .width = static_cast<int>(std::ceil(area.Width())),
            .height = static_cast<int>(std::nearbyint(area.Height()))};
}

UniNativeAdBase::~UniNativeAdBase() {
    Reset();
}

void UniNativeAdBase::RegisterSceneObject(SceneObject& object) {
    handler = object.Add<AdHandler>();
}

void UniNativeAdBase::LoadAd(JavaObject javaAd) {
    androidNativeAd = std::move(javaAd);
    const auto context = Java().CurrentActivity().Call<JavaObject>("getApplicationContext");
    // The container holds its own handles to the ad and the context, so posted work needs nothing
    // from this object.
    if (!adContainer) adContainer = std::make_shared<NativeAdContainer>(androidNativeAd, context);
    LoadAdFromData();
}

void UniNativeAdBase::LoadAdFromData() {
    if (!handler) {
        throw std::logic_error("The native ad was loaded before it was registered: call RegisterSceneObject first");
    }
    if (!HasData()) return;
    // A getter that gives null leaves an empty text, as `JavaCast` turns null into an empty
    // string.
    for (const auto& [getter, text] : TextGetters) texts.*text = androidNativeAd.Call<std::string>(getter);
    if (texts.sponsoredTranslation.empty()) texts.sponsoredTranslation = "Ad";
}

int UniNativeAdBase::RegisterViewsForInteraction(const NativeAdParts<PixelRect>& rectangles) {
    // The result says only whether the work was posted: 0 comes back before the view exists, and
    // even if none gets made.
    if (!HasData()) return -1;
    // The host is looked up on the calling thread and captured by reference, so it must outlive
    // the posted work.
    Java().RunOnUiThread([&java = Java(), ad = androidNativeAd, container = adContainer, rectangles] {
        if (const auto view = Populate(java, ad, rectangles); view && container) container->adview = view;
    });
    return 0;
}

void UniNativeAdBase::SetViewVisible(bool visible) {
    if (!adContainer) return;
    Java().RunOnUiThread([&java = Java(), container = adContainer, visible] {
        // A request that runs before there is a view is dropped, not remembered, so visibility has
        // to be set after registration.
        if (!container->adview) return;
        const int visibility = java.FindClass("android.view.View").Get<int>(visible ? "VISIBLE" : "INVISIBLE");
        container->adview.Call("setVisibility", visibility);
    });
}

void UniNativeAdBase::Reset() {
    // The handler is cleared as it is taken, so a second reset, such as the destructor's, finds
    // nothing to remove. Loading again needs a new `RegisterSceneObject`.
    if (const auto removed = std::exchange(handler, nullptr)) removed->RemoveFromParent();
    if (adContainer) {
        // The container moves into the work, which keeps the ad and its view alive until the UI
        // thread has removed them.
        Java().RunOnUiThread([container = std::exchange(adContainer, nullptr)] {
            if (!container->adview) return;
            const auto parent = container->adview.Call<JavaObject>("getParent");
            container->bridgedNativeAd.Call("destroy");
            parent.Call("removeView", container->adview);
        });
    }
    texts = {};
}

std::string UniNativeAdBase::ToString() const {
    return fmt::format("[NativeAd: AdvertiserName={}, Body={}", texts.advertiserName, texts.body);
}

int UniNativeAdBase::BaseRegisterViewsForInteraction(const NativeAdParts<const SceneObject*>& parts,
                                                     const Camera* camera) {
    const auto rectOf = [&](const SceneObject* part) { return GetScreenRect(part, camera ? *camera : Camera::Main()); };
    // The rectangles are matched by position and share one type, so a swapped pair would compile
    // and put views in the wrong places.
    return RegisterViewsForInteraction({rectOf(parts.root), rectOf(parts.media), rectOf(parts.icon),
                                        rectOf(parts.callToAction), rectOf(parts.headline)});
}

bool UniNativeAdBase::HasData() const {
    // Null data means false, but a null ad handle throws `JavaError`, so an ad must have been
    // given to `LoadAd` first.
    return static_cast<bool>(androidNativeAd.Call<JavaObject>("getNativeAdData"));
}

}  // namespace Main

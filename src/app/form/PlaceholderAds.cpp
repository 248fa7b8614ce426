#include "app/form/PlaceholderAds.h"

#include "app/form/Kit.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"

namespace Main {
namespace {

constexpr int BannerOrder = 9000;
constexpr int InterstitialOrder = 9001;
constexpr float BannerHeight = 110;

Builder Overlay(SceneObject& parent, std::string name, int sortingOrder) {
    return Builder(parent).Child(std::move(name)).With<Canvas>(sortingOrder).With<CanvasScaler>();
}

SceneObject& BuildBanner(SceneObject& parent) {
    const auto strip = Overlay(parent, "Banner", BannerOrder).Child("Strip", {0, BannerHeight});
    strip.With<Image>(Kit::Palette::Ink).With<HitArea>();
    Kit::Label(strip, "Label", {760, 80}).Words("AD · placeholder banner").Tint(Kit::Palette::Gold);
    return *strip;
}

/// Gives the button that closes it.
Button& BuildInterstitial(Builder screen) {
    screen.Child("Backdrop").Stretch().With<Image>(Kit::Palette::Ink).With<HitArea>();
    const auto panel = Kit::Panel(screen, "Panel", {820, 620});
    panel.Ribbon().Words("AD");
    Kit::Label(panel, "Label", {680, 220}).Words("A placeholder for a full-screen advertisement").At(0, 60);
    return Kit::Button(panel, "Close", Kit::Green).Text("Close").At(0, -170).Get<Button>();
}

}  // namespace

void PlaceholderAds::SetBanner(bool visible, bool atTop) {
    // Hiding a banner that was never shown builds nothing.
    if (!banner && !visible) return;
    if (!banner) banner = BuildBanner(Owner());
    const float edge = atTop ? 1 : 0;
    // Anchors from 0 to 1 across make the strip as wide as its parent. With `atTop` the pivot is
    // (0.5, 1), so the strip hangs down from the top edge instead of standing on the bottom one.
    Builder(*banner).Anchors({0, edge}, {1, edge}).Pivot({0.5F, edge});
    banner->SetActive(visible);
}

void PlaceholderAds::ShowInterstitial(std::function<void()> onDismissed) {
    // A call while one is still up replaces it, so there are never two at once.
    if (interstitial) interstitial->DestroyNow();
    interstitial = *Overlay(Owner(), "Interstitial", InterstitialOrder);
    // The lambda has to run before this call returns, because the next statement connects to the
    // button that it stores.
    Scene::Current().BuildTree(*interstitial, [this] { closeButton = BuildInterstitial(*interstitial); });
    closeButton->onClick.Connect(*this, [this, onDismissed = std::move(onDismissed)] {
        interstitial->Destroy();
        onDismissed();
    });
}

}  // namespace Main

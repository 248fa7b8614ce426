#pragma once

#include "common/Main.h"
#include "engine/ui/Button.h"
#include "services/local/IPlaceholderAdView.h"

namespace Main {

/// The labelled stand-ins that the local ad host shows, above everything else, when its setting is on. Until then it
/// builds nothing. There is one in the boot scene.
class PlaceholderAds : public Component, public IPlaceholderAdView {
public:
    void SetBanner(bool visible, bool atTop) override;
    void ShowInterstitial(std::function<void()> onDismissed) override;

    /// The button that dismisses the interstitial, while one is showing.
    Ref<Button> CloseButton() const { return closeButton; }

private:
    Ref<SceneObject> banner;
    Ref<SceneObject> interstitial;
    Ref<Button> closeButton;
};

}  // namespace Main

#pragma once

#include <functional>

namespace Main {

/// Draws the local ad host's placeholders. The host looks for an active component that implements it.
class IPlaceholderAdView {
public:
    virtual ~IPlaceholderAdView() = default;

    virtual void SetBanner(bool visible, bool atTop) = 0;
    /// Covers the screen until the player dismisses it.
    virtual void ShowInterstitial(std::function<void()> onDismissed) = 0;
};

}  // namespace Main

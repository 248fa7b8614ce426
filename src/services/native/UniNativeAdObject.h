#pragma once

#include "engine/scene/Component.h"
#include "services/native/UniNativeAd.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Main {

class AdChoices;

/// Shows a native ad in a layout of the game's own. Native ads are switched off, so no template has one yet.
class UniNativeAdObject : public Component {
public:
    Ref<Text> advertiserName;
    Ref<Text> socialContext;
    Ref<Text> body;
    Ref<Text> sponsored;
    Ref<Text> headline;
    Ref<SceneObject> mediaView;
    Ref<SceneObject> iconImage;
    /// A text below it shows the call to action.
    Ref<Button> callToActionButton;
    Ref<AdChoices> adChoices;

    /// Takes the place of the ad before it.
    void LoadAd(const JavaObject& javaAd);
    void LoadResourceAndShowAd(const JavaObject& javaAd);
    void ShowAd() { SetShown(true); }
    void HideAd() { SetShown(false); }
    void Reset();
    /// Null when there is none.
    UniNativeAd* GetNativeAd() const { return nativeAd.get(); }

protected:
    void OnEnable() override;
    void OnDestroy() override { nativeAd.reset(); }

private:
    void SetShown(bool shown);

    std::unique_ptr<UniNativeAd> nativeAd;
};

}  // namespace Main

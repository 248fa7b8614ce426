/*
 * Fills the game's own texts from a loaded ad and hands the SDK the scene objects that its views
 * must cover. `LoadAd` replaces the held ad with a new one, registers the views, and only then
 * copies the texts across. `SetShown` switches the layout and the SDK's view together, so that
 * neither stays on screen without the other.
 */
#include "services/native/UniNativeAdObject.h"

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Main {

void UniNativeAdObject::LoadAd(const JavaObject& javaAd) {
    nativeAd = std::make_unique<UniNativeAd>();
    nativeAd->RegisterSceneObject(Owner());
    nativeAd->LoadAd(javaAd);
    nativeAd->RegisterViewsForInteraction({.root = &Owner(),
                                           .media = mediaView.Get(),
                                           .icon = iconImage.Get(),
                                           .callToAction = &callToActionButton->Owner(),
                                           .headline = &headline->Owner()});
    Debug::Log("Native ad loaded.");

    const auto& texts = nativeAd->Texts();
    advertiserName->SetText(texts.advertiserName);
    socialContext->SetText(texts.socialContext);
    body->SetText(texts.body);
    sponsored->SetText(texts.sponsoredTranslation);
    headline->SetText(texts.headline);
    // The label is looked up below the button; a button without one keeps its look and the text is
    // dropped.
    if (auto* label = callToActionButton->Owner().GetInChildren<Text>()) label->SetText(texts.callToAction);
}

void UniNativeAdObject::LoadResourceAndShowAd(const JavaObject& javaAd) {
    // The new ad does not exist yet at this point, so `ShowAd` reaches at most the view of the ad
    // before it.
    if (!Owner().IsActiveSelf()) ShowAd();
    LoadAd(javaAd);
}

void UniNativeAdObject::Reset() {
    // Hiding comes first, while `nativeAd` is still held; after the reset, `SetShown` would reach
    // the layout alone.
    HideAd();
    nativeAd.reset();
}

void UniNativeAdObject::OnEnable() {
    const auto [x, y, width, height] = GetScreenRect(mediaView.Get(), Camera::Main());
    Debug::Log(fmt::format("(x:{}, y:{}, width:{}, height:{})", x, y, width, height));
}

void UniNativeAdObject::SetShown(bool shown) {
    Owner().SetActive(shown);
    if (nativeAd) nativeAd->SetViewVisible(shown);
}

}  // namespace Main

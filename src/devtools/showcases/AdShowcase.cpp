/*
 * Shows the placeholder banner and a placeholder interstitial over the running game, through
 * whichever PlaceholderAds is active in the current scene.
 */
#include "app/form/PlaceholderAds.h"
#include "devtools/Showcase.h"
#include "engine/scene/Scene.h"

namespace Main {
namespace {

// Looked up when a showcase opens, because the constants below are created before any scene runs.
PlaceholderAds& Ads() {
    return *Ref(Scene::Current().FindActive<PlaceholderAds>());
}

const Showcase Banner{"PlaceholderAds", EBackdrop::Game, [](GameDriver&) { Ads().SetBanner(true, false); }};
const Showcase Interstitial{"PlaceholderAds.Interstitial", EBackdrop::Game,
                            [](GameDriver&) { Ads().ShowInterstitial([] {}); }};

}  // namespace
}  // namespace Main

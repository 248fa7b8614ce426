/*
 * Builds the object tree that lasts under the loaded scenes: the application root, the canvases
 * for forms, the services, the mask and the splash. `Boot` finds the template by its name and
 * instantiates it. The builder also hands `AppRoot` its references, which must all be set here
 * because `AppRoot::Init` uses the splash at once.
 */
#include "SimpleFramework/ui/UIManager.h"
#include "app/boot/AppRoot.h"
#include "app/boot/SceneManager.h"
#include "app/form/MaskUIForm.h"
#include "app/form/PlaceholderAds.h"
#include "app/form/SplashUIForm.h"
#include "app/form/widget/AutoResolution.h"
#include "app/form/widget/DynamicFont.h"
#include "app/service/SoundSources.h"
#include "engine/core/EnumNames.h"
#include "engine/ui/Image.h"
#include "services/ads/ADController.h"
#include "services/analytics/AnalyticsComponent.h"
#include "services/platform/Consent.h"
#include "tutorial/GuidanceDirector.h"

namespace Main {
namespace {

// The forms' own sorting orders run from 0 to a little over 2000.
constexpr int BackgroundOrder = -1000;
constexpr int MaskOrder = 4000;
// Above the mask, and both are above the forms, so the splash covers whatever is opened behind it.
constexpr int SplashOrder = 5000;

Builder RootCanvas(Builder parent, std::string name, int sortingOrder = 0) {
    return parent.Child(std::move(name)).With<Canvas>(sortingOrder).With<CanvasScaler>().With<AutoResolution>();
}

void BuildUIRoot(Builder root) {
    auto& manager = root.Add<UIManager>();
    // One canvas for each member of the enum, named after it. The background below is put into the
    // one called `DefaultUI`, so it can only be built after this loop.
    for (const auto type : EnumValues<EUICanvasType>())
        RootCanvas(root, EnumName(type)).With<MultiCanvasComponent>(type);
    // Clear until somebody asks for it: the table brings its own.
    manager.bg = root.Find("DefaultUI").Child("BG").Stretch().With<Canvas>(BackgroundOrder).Add<Image>(Color::Clear);
}

void BuildMask(Builder mask) {
    auto& sheet = mask.Add<HitArea>();
    // Lets touches through to the forms for as long as nothing switches it on.
    sheet.raycastTarget = false;
    mask.Add<MaskUIForm>(sheet);
}

void BuildBootScene(Builder scene) {
    auto& root = scene.Child("AppRoot").With<SoundSources>().Add<AppRoot>();
    root.director = BuildGuidanceDirector(scene.Child("Guidance"));
    root.maxGuideTime = GuidanceSeconds;
    BuildUIRoot(scene.Child("UIRoot"));
    scene.Child("SceneManager").With<SceneManager>();
    scene.Child("Fonts").With<DynamicFont>();
    scene.Child("PlaceholderAds").With<PlaceholderAds>();
    scene.Child("Services").With<AnalyticsComponent>().With<ConsentTool>().With<ADController>();
    BuildMask(RootCanvas(scene, "Mask", MaskOrder));

    const SplashParts splash = BuildSplash(RootCanvas(scene, "Splash", SplashOrder));
    root.splashUIForm = splash.form;
    root.planetRT = splash.moon;
    root.reverTf = splash.gulls;
}

const Template BootSceneTemplate{"BootScene", BuildBootScene};

}  // namespace
}  // namespace Main

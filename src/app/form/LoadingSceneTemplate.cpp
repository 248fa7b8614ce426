/*
 * Builds the loading screen from a background, a label and a bar, and pairs that builder with the
 * name "LoadingSceneUIForm" in a template.
 */
#include "app/form/Kit.h"
#include "app/form/LoadingSceneUIForm.h"

namespace Main {
namespace {

void BuildLoadingScene(Builder form) {
    AddForm<LoadingSceneUIForm>(form, {EUIOpenType::Active});
    form.Child("Background").Stretch().With<Image>("splash/background", EImageFit::Cover).With<HitArea>();
    Kit::Label(form, "Words", {640, 80}, Kit::FontSize::Heading).Text("Loading").Outlined().At(0, -530);

    const Builder bar = Kit::Picture(form, "LoadingBar", "kit/progress_track", {640, 44}).At(0, -620);
    // The form looks this image up by the path "LoadingBar/Value", so the two names must change
    // together with it.
    bar.Child("Value").Stretch({6, 6}).Add<Image>("kit/progress_fill").SetFillAmount(0);
}

const Template LoadingSceneTemplate{"LoadingSceneUIForm", BuildLoadingScene};

}  // namespace
}  // namespace Main

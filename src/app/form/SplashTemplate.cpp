#include "app/form/SplashUIForm.h"
#include "app/form/widget/Progress.h"
#include "app/form/widget/ResolutionScaler.h"
#include "engine/animation/Tweens.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Image.h"

namespace Main {
namespace {

// The splash uses no text and no picture from another atlas page, so that its first frame waits for nothing else.

Progress& BuildBar(Builder track) {
    track.With<Image>("splash/progress_track");
    const Builder bar = track.Child("Bar").Stretch({6, 6});
    const Builder fill = bar.Child("Fill", {Progress::Margin, 32}).Anchor(Anchor::Left).Pivot(Anchor::Left);
    auto& progress = fill.With<Image>("splash/progress_fill").Add<Progress>();
    progress.current = *fill;
    return progress;
}

/// Lets the logo settle into its place and the gulls drift, for as long as the splash may last.
void Enliven(Builder logo, Builder flock) {
    logo.Scale(0.94F);
    Tweens::Scale(*logo, 1, 0.25F).SetEase(EEase::OutBack);
    Tweens::AnchorMove(*flock, {90, 30}, 2.5F).SetEase(EEase::InOutSine).SetLoops(Tween::Forever, ELoop::Yoyo);
}

}  // namespace

SplashParts BuildSplash(Builder splash) {
    auto& form = splash.With<HitArea>().Add<SplashUIForm>();
    form.bgRect = *splash.Child("Background").With<Image>("splash/background");

    const Builder moon = splash.Child("Moon").At(0, 740).With<Image>("splash/moon");
    const Builder sky = splash.Child("Sky").At(170, 20).Scale(1 / Screen::WorldUnitsPerPixel);
    const Builder gulls = sky.Child("Gulls").Scale(Screen::WorldUnitsPerPixel);

    const Builder content = splash.Child("Content");
    content.Add<ResolutionScaler>().trans = {*content};
    Enliven(content.Child("Logo").At(0, 380).With<Image>("splash/logo"),
            gulls.Child("Flock").With<Image>("splash/gulls"));
    form.progress = BuildBar(content.Child("Progress", {640, 44}).At(0, -620));
    return {form, *moon, *gulls};
}

}  // namespace Main

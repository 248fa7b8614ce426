/*
 * Moves the splash's bar towards a target that `UpdateDelta` raises, and completes a task once the
 * bar has arrived with the target full. It also sizes the background to the screen, and destroys
 * its object when the closing event comes.
 */
#include "app/form/SplashUIForm.h"

#include "app/form/widget/Progress.h"
#include "engine/animation/Tweens.h"
#include "engine/core/Architecture.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "rules/definition/Events.h"

namespace Main {
namespace {

constexpr const char* ProgressAnimation = "SPLASH_PROGRESS_ANIM";
// Float steps that should add up to 1 may end just below it, so a target this close counts as
// full.
constexpr float FullEnough = 0.999F;

}  // namespace

void SplashUIForm::Awake() {
    progress->UpdateProgress(curValue, 1);
}

void SplashUIForm::Start() {
    FitBackground();
    RegisterEvent<UIEvents::CloseSplash>(*this, [this](const auto&) { CloseSplash(); });
}

void SplashUIForm::OnDestroy() {
    bgRect->Get<Image>()->GetSprite().Page()->Unload();  // The splash has an atlas page to itself.
}

void SplashUIForm::FitBackground() {
    const Vec2 scales = Owner().Size() / bgRect->Size();
    // The larger scale covers both sides and keeps the proportions. A 1080 x 1920 picture on a
    // 1080 x 2400 form has scales 1 and 1.25, and becomes 1350 x 2400.
    bgRect->SetSize(bgRect->Size() * std::max(scales.x, scales.y));
}

void SplashUIForm::UpdateDelta(float delta, float duration) {
    curValue = Clamp01(curValue + delta);
    // The old tween goes first, so that only one moves the bar, and the new one starts from
    // wherever the bar stands.
    Tweens::Kill(ProgressAnimation);
    const float current = progress->GetCurrentPercent();
    if (current >= curValue) return;

    const auto show = [this, current](float f) { progress->UpdateProgress(Lerp(current, curValue, Clamp01(f)), 1); };
    Tweens::Progress(this, duration, show).SetId(ProgressAnimation).OnComplete([this] {
        if (curValue >= FullEnough) completionSource.SetResult();
    });
}

void SplashUIForm::CloseSplash() {
    Owner().Destroy();
}

}  // namespace Main

/*
 * Takes one group's alpha back out of the panel's tint, and turns that alpha into scale instead.
 */
#include "app/form/widget/GrowInWithFade.h"

#include "engine/animation/Ease.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"

namespace Main {

GrowInWithFade::GrowInWithFade(CanvasGroup& fade) : fade(fade) {}

void GrowInWithFade::Affect(CanvasState& state) const {
    const float alpha = fade->GetAlpha();
    // With this fade at 0.25 under another group at 0.8, the tint of 0.2 becomes 0.8 again. The
    // check avoids a division by zero.
    if (alpha > 0) state.tint.a = std::min(1.F, state.tint.a / alpha);
}

void GrowInWithFade::Start() {
    // Must be read before `Update` first scales the object, as every later scale is a multiple of
    // it.
    rest = Owner().LocalScale();
    Update();
}

void GrowInWithFade::Update() {
    constexpr float StartScale = 0.8F;
    Owner().SetLocalScale(rest * Lerp(StartScale, 1.F, Evaluate(EEase::OutBack, fade->GetAlpha())));
}

}  // namespace Main

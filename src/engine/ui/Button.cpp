/*
 * Pointer events set `pressed`, `Update` moves `depth` towards it, and `Affect` turns `depth` into
 * a shift, a zoom and a tint for the object and its tree. Clicks take a separate path through
 * `Click`, which checks again whether the button may act.
 */
#include "engine/ui/Button.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScreenSpace.h"

namespace Engine {
namespace {

constexpr Color DimmedTint{0.6F, 0.6F, 0.66F, 1};
constexpr Color PressedTint{0.9F, 0.9F, 0.92F, 1};
constexpr float SinkSeconds = 0.05F;
constexpr float RiseSeconds = 0.12F;
constexpr float SinkPixels = 4;
// A small button shrinks by a share of its size, a wide one by no more than a few pixels.
constexpr float ShrinkShare = 0.07F;
constexpr float MostShrinkPixels = 24;

struct AnyClick : Signal<Button&> {};

}  // namespace

Signal<Button&>& Button::OnAnyClick() {
    return Service<AnyClick>();
}

bool Button::IsInteractable() const {
    return interactable && CanvasGroup::AllowInteraction(Owner());
}

void Button::Click() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    if (!silent) OnAnyClick().Emit(*this);
    Clicked();
}

void Button::OnPointerDown(const PointerEvent& /*event*/) {
    pressed = IsInteractable();
}

void Button::OnPointerUp(const PointerEvent& /*event*/) {
    pressed = false;
}

void Button::OnPointerClick(const PointerEvent& /*event*/) {
    Click();
}

void Button::Update() {
    if (!pressed && depth == 0) return;
    // Clamping lands on exactly 0, which the early return above waits for.
    depth = Clamp01(depth + Time::Delta(EClock::Unscaled) / (pressed ? SinkSeconds : -RiseSeconds));
}

// Without this reset, a button disabled during a press would come back still sunk.
void Button::OnDisable() {
    pressed = false;
    depth = 0;
}

void Button::Affect(CanvasState& state) const {
    if (!interactable && dimsWhenNotInteractable) state.tint = state.tint * DimmedTint;
    if (depth == 0 || !sinksWhenPressed) return;

    const Rect bounds = ScreenBounds(Owner());
    // At full depth, a button 200 pixels wide shrinks by 0.07, which is 14 pixels; one of 800 by
    // 24 / 800 = 0.03, which is 24.
    const float shrink = depth * std::min(ShrinkShare, MostShrinkPixels / std::max(bounds.Width(), bounds.Height()));
    // Zooming is about the screen's origin, so adding centre * shrink holds the centre still. The
    // shift is multiplied by the zoom from above, so this must come before `zoom` changes.
    state.shift += (bounds.Center() * shrink - Vec2(0, depth * SinkPixels)) * state.zoom;
    state.zoom *= 1 - shrink;
    state.tint = state.tint * Lerp(Color::White, PressedTint, depth);
}

}  // namespace Engine

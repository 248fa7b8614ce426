/*
 * Sets a form up when it is created, and turns changes of its covered and paused flags into calls
 * of its hooks.
 */
#include "SimpleFramework/ui/BaseUIForm.h"

#include "engine/animation/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace SimpleFramework {

// The template must have set `info` by now, since it decides the order and whether there is a
// mask. A failed binding throws, which leaves `isCreated` false.
void UIFormBase::Init() {
    canvas = &Owner().GetOrAdd<Canvas>();
    canvas->sortingOrder = info.sortingOrder;
    if (info.openType == EUIOpenType::Over || info.openType == EUIOpenType::Interrupt) {
        mask = &Owner().GetOrAdd<Image>();
        mask->raycastTarget = true;
        mask->SetColor(Color::Clear);
        mask->SetEnabled(false);
    }
    elements.Bind(Elements(), Owner(), TypeName(typeid(*this)));
    BeforeInitialize();
    isCreated = true;
}

void UIFormBase::SetActive(bool isActive) {
    Owner().SetLocalScale(isActive ? 1.F : 0.F);
}

// Needs the canvas from `Init`.
void UIFormBase::SetOrder(int order) {
    info.sortingOrder = order;
    canvas->sortingOrder = order;
}

Task<> UIFormBase::SetOver(bool value, FormType other) {
    // The flag changes before the hook runs, so a repeated call completes at once even while the
    // first hook is still waiting.
    if (std::exchange(isOver, value) == value) return {};
    return value ? Over(other) : Unover(other);
}

Task<> UIFormBase::SetPause(bool value, FormType other) {
    if (std::exchange(isPause, value) == value) return {};
    return value ? Pause(other) : Resume(other);
}

void UIFormBase::ShowMask(bool isMask, float alpha, float duration) {
    if (!mask || mask->IsEnabled() == isMask) return;

    const Color dimmed = Color::Black.WithAlpha(alpha);
    // A fade-out starts from `alpha`, not from the colour on screen: after a fade-in to 0.6,
    // passing 0.8 makes the mask jump darker first.
    mask->SetColor(isMask ? Color::Clear : dimmed);
    mask->SetEnabled(true);
    const Tween fade = Tweens::Color(*mask, isMask ? dimmed : Color::Clear, duration).SetUnscaled();
    if (!isMask) fade.OnComplete([this] { mask->SetEnabled(false); });
}

}  // namespace SimpleFramework

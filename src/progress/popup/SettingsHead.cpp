/*
 * Folds or unfolds a section at once, then turns its arrow on unscaled time, so that it also turns
 * with the clock stopped.
 */
#include "progress/popup/SettingsHead.h"

#include "engine/animation/Tweens.h"

namespace Main {

void SettingsHead::Start() {
    button->onClick.Connect(*this, [this] { ChangeContextExpand().Forget(); });
}

Task<> SettingsHead::ChangeContextExpand() {
    constexpr float TurnSeconds = 0.1F;
    // Taps during the 0.1-second turn are dropped.
    if (std::exchange(isExchanging, true)) co_return;
    isExpand = !isExpand;
    context->SetActive(isExpand);
    co_await Tweens::LocalRotate(*state, {0, 0, isExpand ? 0 : 180}, TurnSeconds).SetUnscaled();
    isExchanging = false;
}

}  // namespace Main

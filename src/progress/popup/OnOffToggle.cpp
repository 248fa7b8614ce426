/*
 * Turns a touch into a flip of the state, redraws the switch at a share from 0 to 1 while the knob
 * slides, and emits the new state once the slide is over. Direct setting and sliding both draw
 * through Show, so they end in the same look.
 */
#include "progress/popup/OnOffToggle.h"

#include <cmath>

#include "engine/animation/Tweens.h"
#include "engine/core/EnumNames.h"
#include "rules/definition/Constants.h"

namespace Main {
namespace {

constexpr float SwitchSeconds = 0.2F;

}  // namespace

void OnOffToggle::OnAwake() {
    // Reads the distance from the middle before SetIsOn moves the knob. Either end gives it: an x
    // of -40 or 40 makes the reach 40.
    reach = std::abs(toggle->AnchoredPosition().x);
    SetIsOn(isOn);
    button->onClick.Connect(*this, [this] { Switch().Forget(); });
}

void OnOffToggle::SetIsOn(bool value) {
    isOn = value;
    Show(isOn ? 1 : 0);
}

Task<> OnOffToggle::Switch() {
    if (std::exchange(isSwitching, true)) co_return;
    const std::string id = EnumName(animationGroup);
    Tweens::Kill(id);
    isOn = !isOn;
    // The state has flipped already, so going off runs the share from 1 down to 0.
    const Tween slide = Tweens::Progress(this, SwitchSeconds, [this](float done) { Show(isOn ? done : 1 - done); });
    co_await slide.SetId(id).SetUnscaled();
    SetIsOn(isOn);
    onClick.Emit(isOn);
    isSwitching = false;
}

void OnOffToggle::Show(float share) {
    using Constants::Colors::WhiteClear;
    selectedImage->SetFillAmount(share);
    toggle->SetAnchoredPosition({Lerp(-reach, reach, share), toggle->AnchoredPosition().y});
    on->SetColor(Lerp(WhiteClear, onTextColor, share));
    off->SetColor(Lerp(WhiteClear, offTextColor, 1 - share));
    toggleOn->SetColor(Color::White.WithAlpha(share));
    toggleOff->SetColor(Color::White.WithAlpha(1 - share));
}

}  // namespace Main

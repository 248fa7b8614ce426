/*
 * Dresses the counter for a suit and a sum, shows it, and keeps time with its clip.
 * `PlayAccumulateAnimation` runs it all; the clip itself calls `PlayLightPS` and `PlayArrowPS`,
 * while `Hide` switches the animated object off.
 */
#include "table/middle/PlusAccumulate.h"

#include <fmt/format.h>

#include "app/service/ISoundSystem.h"
#include "engine/animation/Animation.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Architecture.h"
#include "engine/core/Delay.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "table/effects/EffectKit.h"

namespace Main::View {

Task<> PlusAccumulate::PlayAccumulateAnimation(ESuit suit, int num) {
    Setup(suit, num);
    anim->Owner().SetActive(true);
    anim->Play();
    // Half a second brings the sound to the moment the clip strikes and fires its particles.
    co_await Delay(500ms);
    GetSystem<ISoundSystem>()->PlaySoundEffect(ESoundType::PlusAccumulate);
    co_await Delay(2000ms);
}

void PlusAccumulate::Setup(ESuit suit, int num) const {
    const Color paint = EffectKit::Paint(suit);
    glow->SetColor(paint);
    ground->SetSprite(EffectKit::Variant("wheel/banner", suit));
    up->SetSprite(EffectKit::Variant("fx/point_up", suit));
    value->SetText(fmt::format("+{}", num));
    value->SetColor(EffectKit::WordColor(suit));
    lightPS->settings.colors = {paint, Lerp(paint, Color::White, 0.5F), Color::White};
    // Needs the sprite that `up` was given above, so the order matters.
    arrowPS->settings.sprites = {up->GetSprite()};
}

void PlusAccumulate::PlayLightPS() const {
    lightPS->Play();
}

void PlusAccumulate::PlayArrowPS() const {
    arrowPS->Play();
}

void PlusAccumulate::Hide() const {
    anim->Owner().SetActive(false);
}

}  // namespace Main::View

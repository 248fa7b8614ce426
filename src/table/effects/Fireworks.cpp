/*
 * Launches a firework at a random spot on either side and reports when its spindle has stopped.
 * The blast layers are rescaled before each launch, while the spindle keeps its own size and
 * speed.
 */
#include "table/effects/Fireworks.h"

#include "SimpleFramework/util/RandomUtils.h"
#include "engine/scene/Screen.h"

namespace Main {
namespace {

constexpr float SideDistance = 542.5F;
constexpr float ScreenMargin = 50;
constexpr float Highest = 100;

}  // namespace

Fireworks::Fireworks(ParticleSystem& spindle, std::span<ParticleSystem* const> blastLayers) : spindle(spindle) {
    // Keeps the template's values, so that scales do not pile up: playing at 1.5 and then at 2
    // gives twice the size, not three times.
    for (auto* system : blastLayers) layers.push_back({system, system->settings.size, system->settings.speed});
}

void Fireworks::Awake() {
    spindle->onStopped.Connect(*this, [this] {
        if (StopAction) StopAction(Owner(), *spindle);
    });
}

void Fireworks::Play(float scale, std::optional<Color> /*color*/) {
    for (const auto& layer : layers) ModifyStartSize(*layer.system, layer.initSize, layer.initSpeed, scale);

    const bool onTheRight = RandomUtils::Dot() > 0.5F;
    // Drawn as a distance from the centre; a width of 1920 gives 542.5 to 910.
    const float x = RandomUtils::Float(SideDistance, Screen::Width() / 2 - ScreenMargin);
    const float y = RandomUtils::Float(ScreenMargin - Screen::Height / 2, Highest);
    Owner().SetAnchoredPosition({onTheRight ? x : -x, y});
    spindle->Play();
}

void Fireworks::ModifyStartSize(ParticleSystem& system, MinMax size, MinMax speed, float scale) {
    system.settings.size = size * scale;
    system.settings.speed = speed * scale;
}

}  // namespace Main

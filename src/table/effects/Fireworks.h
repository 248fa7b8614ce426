// One firework of the final result: a rocket, and the four layers of its blast.
#pragma once

#include <functional>
#include <optional>

#include "common/Main.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/scene/Template.h"

namespace Main {

class Fireworks final : public Component {
public:
    /// The layers lie below the `spindle`, so that they play with it and it stops after them.
    Fireworks(ParticleSystem& spindle, std::span<ParticleSystem* const> blastLayers);

    /// Goes off at a random place near a side of the screen, `scale` times as large as the template made it.
    void Play(float scale, std::optional<Color> color = {});

    static void ModifyStartSize(ParticleSystem& system, MinMax size, MinMax speed, float scale);

    /// Called with the firework's object and its spindle once the last spark has gone.
    std::function<void(SceneObject&, ParticleSystem&)> StopAction;

private:
    struct Layer {
        Ref<ParticleSystem> system;
        MinMax initSize;
        MinMax initSpeed;
    };

    void Awake() override;

    Ref<ParticleSystem> spindle;
    std::vector<Layer> layers;
};

/// For the scene-object pool. A firework shows once it is put under a canvas.
extern const Template FireworksTemplate;

}  // namespace Main

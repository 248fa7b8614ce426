// The counter that shows how high the pending forced draw has been stacked, in the colour to follow.
#pragma once

#include "engine/core/Task.h"
#include "engine/scene/Builder.h"
#include "rules/definition/Enums.h"

namespace Engine {
class Animation;
class Image;
class ParticleSystem;
class RichText;
}  // namespace Engine

// The computer opponents have a move of the same name.
namespace Main::View {

class PlusAccumulate final : public Component {
public:
    // Wired by `BuildPlusAccumulate`.
    Ref<ParticleSystem> lightPS;
    Ref<ParticleSystem> arrowPS;
    Ref<Animation> anim;
    Ref<Image> glow;
    Ref<Image> ground;
    Ref<Image> up;
    Ref<RichText> value;

    /// Lasts 2.5 s.
    Task<> PlayAccumulateAnimation(ESuit suit, int num);
    /// Dresses the counter, without showing it.
    void Setup(ESuit suit, int num) const;
    void PlayLightPS() const;
    void PlayArrowPS() const;
    /// Cuts the clip short.
    void Hide() const;
};

PlusAccumulate& BuildPlusAccumulate(Builder counter);

}  // namespace Main::View

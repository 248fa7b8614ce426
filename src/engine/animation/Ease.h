// Easing curves, shared by tweens and clips.
#pragma once

namespace Engine {

enum class EEase {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    OutElastic,
    OutBounce,
};

/// Maps progress from 0 to 1 onto the curve. Both ends are exact; back and elastic curves overshoot between them.
float Evaluate(EEase ease, float t);

}  // namespace Engine

/*
 * Maps linear progress to eased progress. Evaluate settles both ends itself; in between it calls
 * an ease-in curve directly, or hands it to Out or InOut, which mirror it. The curves therefore
 * need not be exact at 0.
 */
#include "engine/animation/Ease.h"

#include <cmath>

#include "engine/core/Math.h"

namespace Engine {
namespace {

// Each curve is written as its ease-in; the other two forms are mirrored from it.
using Curve = float (*)(float);

float Sine(float t) {
    return 1 - std::cos(t * Pi / 2);
}

float Quad(float t) {
    return t * t;
}

float Cubic(float t) {
    return t * t * t;
}

// Starts at 2^-10, about 0.001, not at 0. Evaluate's early return covers that step.
float Expo(float t) {
    return std::exp2(10 * (t - 1));
}

// Negative until t passes 1.70158 / 2.70158, about 0.63, then climbs to 1.
float Back(float t) {
    constexpr float Overshoot = 1.70158F;
    return t * t * ((Overshoot + 1) * t - Overshoot);
}

float Elastic(float t) {
    constexpr float Period = 0.3F;
    return Expo(t) * std::cos((t - 1) * 2 * Pi / Period);
}

float Bounce(float t) {
    constexpr float Decay = 4;
    // The half makes the sine end on a peak, so that the curve arrives at 1; a whole number would
    // end it at 0.
    constexpr float HalfSwings = 3.5F;
    return std::exp(Decay * (t - 1)) * std::abs(std::sin(t * HalfSwings * Pi));
}

float Out(Curve in, float t) {
    return 1 - in(1 - t);
}

// With Quad, 0.25 gives 0.5 * 0.5 / 2 = 0.125 and 0.75 gives 1 - 0.125 = 0.875.
float InOut(Curve in, float t) {
    return t < 0.5F ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace

float Evaluate(EEase ease, float t) {
    if (t <= 0 || t >= 1) return Clamp01(t);
    switch (ease) {
        case EEase::Linear: break;
        case EEase::InSine: return Sine(t);
        case EEase::OutSine: return Out(Sine, t);
        case EEase::InOutSine: return InOut(Sine, t);
        case EEase::InQuad: return Quad(t);
        case EEase::OutQuad: return Out(Quad, t);
        case EEase::InOutQuad: return InOut(Quad, t);
        case EEase::InCubic: return Cubic(t);
        case EEase::OutCubic: return Out(Cubic, t);
        case EEase::InOutCubic: return InOut(Cubic, t);
        case EEase::InExpo: return Expo(t);
        case EEase::OutExpo: return Out(Expo, t);
        case EEase::InOutExpo: return InOut(Expo, t);
        case EEase::InBack: return Back(t);
        case EEase::OutBack: return Out(Back, t);
        case EEase::InOutBack: return InOut(Back, t);
        case EEase::OutElastic: return Out(Elastic, t);
        case EEase::OutBounce: return Out(Bounce, t);
    }
    return t;
}

}  // namespace Engine

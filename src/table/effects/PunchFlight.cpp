/*
 * Computes the fist's position and scale for a given progress, without keeping any state between
 * calls. At shares the progress out among three phases, each of which gets its own fraction from 0
 * to 1. With weights 7, 5 and 3, the rise ends at 7/15, the approach at 12/15 and the strike at 1.
 */
#include "table/effects/PunchFlight.h"

#include <cmath>

#include "common/AnimationUtils.h"

namespace Main {

PunchFlight::PunchFlight(const PunchSettings& settings, Vec2 start, Vec2 target, EUnit unit)
    : settings(settings), start(start) {
    const auto [startOffset, endOffset] = StartEndControlDelta(unit);
    // The curve begins where the rise ends, so the fist does not jump between the phases.
    curve = {start + Vec2(0, settings.UpDis), startOffset, endOffset, target};
}

PunchFlight::Point PunchFlight::At(float progress) const {
    Point point{};
    AnimationUtils::AnimationRatioCase(1, {{settings.step1Weight, [&](float f) { point = Rise(f); }},
                                           {settings.step2Weight, [&](float f) { point = Approach(f); }},
                                           {settings.step3Weight, [&](float f) { point = Strike(f); }}})(progress);
    return point;
}

PunchFlight::Point PunchFlight::Rise(float fraction) const {
    const float f = Clamp01(fraction);
    const float y = f * settings.UpDis;
    const float amplitude = settings.A * Lerp(settings.Step1ADynamicMax, settings.Step1ADynamicMin, f);
    // The sideways swing is zero wherever bRatio * y is whole. With the default settings that
    // holds at y = 200, where the curve takes over.
    return {start + Vec2(amplitude * CosSin(settings.aRatio * Pi, settings.bRatio * Pi, y), y), f};
}

PunchFlight::Point PunchFlight::Approach(float fraction) const {
    // Squaring makes a slow start: halfway through, the fist is at 0.25 * 0.7 = 0.175 of the
    // curve.
    return {curve.At(fraction * fraction * settings.Step2TargetF), 1};
}

PunchFlight::Point PunchFlight::Strike(float fraction) const {
    // The fist swells a little before it shrinks away.
    const float shrunk = fraction * fraction * (2 * fraction - 1);
    // The scale peaks at about 1.04 a third of the way in, is back at 1 halfway, and ends at 0.
    return {curve.At(Lerp(settings.Step2TargetF, 1.F, fraction)), 1 - shrunk};
}

std::pair<Vec2, Vec2> PunchFlight::StartEndControlDelta(EUnit unit) {
    constexpr std::array<std::pair<Vec2, Vec2>, UnitExt::Count> Offsets{{
        {{0, 300}, {300, 100}},
        {{-10, 300}, {5, 10}},
        {{0, 100}, {-200, -100}},
        {{10, 300}, {-5, 10}},
    }};
    // Zero offsets put the control points on the curve's ends, which makes the path straight.
    return UnitExt::IsSeat(unit) ? Offsets[static_cast<std::size_t>(unit)] : std::pair(Vec2(0), Vec2(0));
}

float PunchFlight::CosSin(float a, float b, float x) {
    return std::cos(a * x) * std::sin(b * x);
}

float PunchFlight::CosSinPrime(float a, float b, float x) {
    return b * std::cos(a * x) * std::cos(b * x) - a * std::sin(a * x) * std::sin(b * x);
}

}  // namespace Main

// The way of the fist: it rises from the discard pile, swings towards a seat, and strikes.
#pragma once

#include <utility>

#include "rules/definition/Enums.h"
#include "table/effects/Bezier.h"

namespace Main {

struct PunchSettings {
    /// How far the fist rises.
    float UpDis = 200;
    // The wobble of the rise: two frequencies in multiples of pi, the amplitude, and its factor at start and end.
    float aRatio = 2;
    float bRatio = 1;
    float A = 0.2F;
    float Step1ADynamicMax = 10;
    float Step1ADynamicMin = 1;
    /// Where on the curve the approach ends and the strike begins.
    float Step2TargetF = 0.7F;
    // The shares of the rise, the approach and the strike.
    float step1Weight = 7;
    float step2Weight = 5;
    float step3Weight = 3;
    /// In seconds.
    float punchAnimTime = 5;
};

class PunchFlight {
public:
    struct Point {
        Vec2 position;
        float scale;
    };

    PunchFlight(const PunchSettings& settings, Vec2 start, Vec2 target, EUnit unit);

    /// `progress` runs from 0 to 1.
    Point At(float progress) const;
    Vec2 Target() const { return curve.end; }

    /// The offsets of the curve's control points from its start and its end.
    static std::pair<Vec2, Vec2> StartEndControlDelta(EUnit unit);
    static float CosSin(float a, float b, float x);
    /// The derivative of `CosSin` by x.
    static float CosSinPrime(float a, float b, float x);

private:
    Point Rise(float fraction) const;
    Point Approach(float fraction) const;
    Point Strike(float fraction) const;

    PunchSettings settings;
    Vec2 start;
    Bezier<Vec2> curve;
};

}  // namespace Main

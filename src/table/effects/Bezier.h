// The curve along which the fist and the turn marker fly.
#pragma once

#include "common/Main.h"
#include "engine/core/Math.h"

namespace Main {

/// A cubic Bézier curve whose control points are given as offsets from its two ends.
template <class Point>
struct Bezier {
    Point start;
    Point startOffset;
    Point endOffset;
    Point end;

    Point At(float t) const {
        const float u = 1 - t;
        return u * u * u * start + 3 * u * u * t * (start + startOffset) + 3 * u * t * t * (end + endOffset) +
               t * t * t * end;
    }
};

}  // namespace Main

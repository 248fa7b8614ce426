// Response curves.
#pragma once

#include <cmath>

namespace SimpleFramework::FunctionUtils {

/// A function that rises from 0 at 0 towards half of `amplitude`.
inline auto Sigmoid(float amplitude, float steepness = 1) {
    return [=](float t) { return amplitude * (1 / (1 + std::exp(-steepness * t)) - 0.5F); };
}

}  // namespace SimpleFramework::FunctionUtils

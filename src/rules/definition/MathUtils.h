// Estimates of chances, in single precision.
#pragma once

namespace Main::MathUtils {

/// Taken in double precision and then rounded.
float Log(float value, float base);

/// ln n!: exact up to 5, Stirling's approximation above, and 0 for a negative n.
float LnFact(int n);

/// P(total1, select1) / P(total2, select2), where P(n, k) = n! / (n - k)!.
float ApproximateOfPermutationRatio(int select1, int total1, int select2, int total2);

}  // namespace Main::MathUtils

/*
 * Computes ratios of permutations through sums of log factorials, since a plain factorial
 * overflows a float from 35! on. Logarithms and powers are taken in double and rounded to float at
 * each helper's return.
 */
#include "rules/definition/MathUtils.h"

#include <array>
#include <cmath>

namespace Main {
namespace {

constexpr float TwoPi = 6.2831855F;
constexpr float E = 2.7182817F;
constexpr std::array SmallFactorials{1.F, 1.F, 2.F, 6.F, 24.F, 120.F};

// Maths libraries differ in the last bit of their single-precision results, and the opponents' choices must not.
float Ln(float value) {
    return static_cast<float>(std::log(double{value}));
}

float Exp(float exponent) {
    return static_cast<float>(std::pow(double{E}, double{exponent}));
}

}  // namespace

float MathUtils::Log(float value, float base) {
    return static_cast<float>(std::log(double{value}) / std::log(double{base}));
}

float MathUtils::LnFact(int n) {
    if (n <= 0) return 0;
    // The bound also guards the index: 5 reads 120 from the table, 6 goes to Stirling and gives
    // about 6.565 where ln 720 is 6.579.
    if (n < std::ssize(SmallFactorials)) return Ln(SmallFactorials[n]);
    const auto x = static_cast<float>(n);
    return 0.5F * Ln(TwoPi * x) + x * (Ln(x) - 1);
}

float MathUtils::ApproximateOfPermutationRatio(int select1, int total1, int select2, int total2) {
    // For (2, 5, 2, 4) this is 5! · 2! / (3! · 4!) = 240 / 144, about 1.67, which matches 20 / 12.
    return Exp(LnFact(total1) + LnFact(total2 - select2) - LnFact(total1 - select1) - LnFact(total2));
}

}  // namespace Main

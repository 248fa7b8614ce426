#include "engine/render/BlockAlphas.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine::Blocks {
namespace {

using Alphas = std::array<int, PixelsPerBlock>;

struct Fit {
    int first = 0;
    int second = 0;
    std::array<int, PixelsPerBlock> steps{};
    int error = std::numeric_limits<int>::max();
};

constexpr int Opaque = 255;

/// A fit is refined while it improves, up to this many times.
constexpr int RefiningRounds = 2;
/// How far the two alphas are looked for around the unrounded alphas that fit best.
constexpr int Reach = 1;

/// With the first alpha above the second, the block has eight steps from one to the other; otherwise six, and 0 and
/// 255 besides.
bool HasEightSteps(int first, int second) {
    return first > second;
}

/// How far towards the second alpha each step lies, in 256ths; or nothing, for the 0 and 255 of six steps.
std::array<int, 8> WeightsOf(bool eightSteps) {
    std::array<int, 8> weights{0, 256, -1, -1, -1, -1, -1, -1};
    const int between = eightSteps ? 7 : 5;
    for (int k = 1; k < between; ++k) weights[k + 1] = Weight(k, between);
    return weights;
}

/// Each pixel at the step nearest to it. A pixel that is wholly clear or opaque must find a step that is just as
/// clear or opaque, or the fit is none.
Fit Nearest(const Alphas& alphas, int first, int second) {
    const std::array<int, 8> weights = WeightsOf(HasEightSteps(first, second));
    std::array<int, 8> levels{};
    for (int step = 0; step < 8; ++step) levels[step] = weights[step] >= 0 ? Mix(first, second, weights[step]) : 0;
    if (!HasEightSteps(first, second)) levels[7] = Opaque;
    Fit fit{first, second};
    fit.error = 0;
    for (int pixel = 0; pixel < PixelsPerBlock; ++pixel) {
        int best = std::numeric_limits<int>::max();
        for (int step = 0; step < 8; ++step) {
            const int miss = std::abs(alphas[pixel] - levels[step]);
            if (miss < best) {
                best = miss;
                fit.steps[pixel] = step;
            }
        }
        if (best > 0 && (alphas[pixel] == 0 || alphas[pixel] == Opaque)) return {};
        fit.error += best * best;
    }
    return fit;
}

/// The best alphas for the pixels at the steps of `fit`, looked for near those that fit best unrounded, in the least
/// squares; and the best steps for those; while that improves. The number of steps stays.
Fit Refined(const Alphas& alphas, Fit fit) {
    const bool eightSteps = HasEightSteps(fit.first, fit.second);
    const std::array<int, 8> weights = WeightsOf(eightSteps);
    for (int round = 0; round < RefiningRounds; ++round) {
        float aa = 0;
        float ab = 0;
        float bb = 0;
        float ax = 0;
        float bx = 0;
        for (int pixel = 0; pixel < PixelsPerBlock; ++pixel) {
            if (weights[fit.steps[pixel]] < 0) continue;
            const float t = static_cast<float>(weights[fit.steps[pixel]]) / 256;
            const auto alpha = static_cast<float>(alphas[pixel]);
            aa += (1 - t) * (1 - t);
            ab += (1 - t) * t;
            bb += t * t;
            ax += (1 - t) * alpha;
            bx += t * alpha;
        }
        const float determinant = aa * bb - ab * ab;
        const bool solved = determinant > 1e-3F;
        const auto near = [](float alpha) { return std::clamp(static_cast<int>(std::lround(alpha)), 0, Opaque); };
        const int first = solved ? near((bb * ax - ab * bx) / determinant) : fit.first;
        const int second = solved ? near((aa * bx - ab * ax) / determinant) : fit.second;
        Fit next = fit;
        for (int a = std::max(first - Reach, 0); a <= std::min(first + Reach, Opaque); ++a) {
            for (int b = std::max(second - Reach, 0); b <= std::min(second + Reach, Opaque); ++b) {
                if (HasEightSteps(a, b) != eightSteps) continue;
                const Fit candidate = Nearest(alphas, a, b);
                if (candidate.error < next.error) next = candidate;
            }
        }
        if (next.error >= fit.error) break;
        fit = next;
    }
    return fit;
}

}  // namespace

std::uint64_t CompressAlphas(const std::array<int, PixelsPerBlock>& alphas) {
    const auto [least, most] = std::ranges::minmax(alphas);
    // Both alphas the same, and every pixel at the first.
    if (least == most) return static_cast<std::uint64_t>(least) * 0x101;
    Fit best = Nearest(alphas, most, least);
    if (best.error > 0) best = Refined(alphas, best);
    // Six steps leave out 0 and 255, which they have anyway: right for a rim between clear and opaque.
    int inner = Opaque;
    int outer = 0;
    for (const int alpha : alphas) {
        if (alpha == 0 || alpha == Opaque) continue;
        inner = std::min(inner, alpha);
        outer = std::max(outer, alpha);
    }
    if (best.error > 0 && inner <= outer) {
        const Fit six = Refined(alphas, Nearest(alphas, inner, outer));
        if (six.error < best.error) best = six;
    }
    std::uint64_t bits = static_cast<std::uint64_t>(best.first) | static_cast<std::uint64_t>(best.second) << 8;
    for (int pixel = 0; pixel < PixelsPerBlock; ++pixel) {
        bits |= static_cast<std::uint64_t>(best.steps[pixel]) << (16 + 3 * pixel);
    }
    return bits;
}

}  // namespace Engine::Blocks

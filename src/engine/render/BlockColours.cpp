#include "engine/render/BlockColours.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/render/BlockEnds.h"
#include "engine/render/BlockOneColour.h"

namespace Engine::Blocks {
namespace {

using Steps = std::array<int, PixelsPerBlock>;
using Clear = std::array<bool, PixelsPerBlock>;

/// A colour half as it is stored: the first end above the second, or both the same with every pixel at the first.
struct Fit {
    glm::ivec3 first{0};
    glm::ivec3 second{0};
    Steps steps{};
    int error = std::numeric_limits<int>::max();
};

/// A fit is refined while it improves, up to this many times.
constexpr int RefiningRounds = 2;
/// How many of the best ways to split a rim's pixels along their line are refined in stored values.
constexpr int SplitsRefined = 2;
/// How far, in stored values, the ends are looked for around the unrounded ends that fit best.
constexpr int Reach = 1;

/// A block that comes as near as this, in squares of levels, is not fitted again: as near as a block of one colour
/// comes, at most a level from each channel of each pixel.
constexpr int CloseEnough = PixelsPerBlock * 3;

/// Each step, were the ends stored the other way round.
constexpr std::array<int, 4> Opposite{1, 0, 3, 2};

/// The black end of a block with clear pixels, where it has one.
constexpr glm::ivec3 Black{0};
constexpr int BlackStep = 1;

/// How many times less a clear pixel's colour costs than a lit pixel's miss by as much. It draws nothing where it is
/// sampled alone, since no colour is drawn above its alpha; but a sample between it and a lit neighbour takes a share
/// of it, about a quarter as the mipmaps are sampled, and the square of that is what it adds.
constexpr int ClearCostDivisor = 16;

int DistanceSquared(glm::ivec3 a, glm::ivec3 b) {
    const glm::ivec3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z;
}

glm::ivec3 Stored(glm::vec3 level) {
    glm::ivec3 stored;
    for (int channel = 0; channel < 3; ++channel) {
        const int most = (1 << ColourBits[channel]) - 1;
        stored[channel] = std::clamp(static_cast<int>(std::lround(level[channel] * most / 255)), 0, most);
    }
    return stored;
}

/// Each pixel at the step nearest to it, with the ends in the order that they are stored. A clear pixel takes the
/// darkest step, and pays what a filtered sample shows of it.
Fit Nearest(const Colours& colours, const Clear& clear, glm::ivec3 a, glm::ivec3 b) {
    Fit fit{a, b};
    if (Pack(a) < Pack(b)) std::swap(fit.first, fit.second);
    const glm::ivec3 first = Widen(fit.first);
    const glm::ivec3 second = Widen(fit.second);
    std::array<glm::ivec3, 4> levels;
    for (int step = 0; step < 4; ++step) {
        for (int channel = 0; channel < 3; ++channel) {
            levels[step][channel] = Mix(first[channel], second[channel], ColourWeights[step]);
        }
    }
    fit.error = 0;
    for (int pixel = 0; pixel < PixelsPerBlock; ++pixel) {
        if (clear[pixel]) {
            int darkest = std::numeric_limits<int>::max();
            for (int step = 0; step < 4; ++step) {
                const int brightness = DistanceSquared(levels[step], Black);
                if (brightness < darkest) {
                    darkest = brightness;
                    fit.steps[pixel] = step;
                }
            }
            fit.error += darkest / ClearCostDivisor;
            continue;
        }
        int best = std::numeric_limits<int>::max();
        for (int step = 0; step < 4; ++step) {
            const int distance = DistanceSquared(colours[pixel], levels[step]);
            if (distance < best) {
                best = distance;
                fit.steps[pixel] = step;
            }
        }
        fit.error += best;
    }
    // One colour: a decoder that reads three steps and black must still find it at every pixel.
    if (fit.first == fit.second) fit.steps.fill(0);
    return fit;
}

/// The pixels gathered by their steps: what a pair of ends leaves of their error is then quick to tell. A clear pixel
/// counts as black, at its share of a lit one.
class StepSums {
public:
    StepSums(const Colours& colours, const Clear& clear, const Steps& steps) {
        for (int pixel = 0; pixel < PixelsPerBlock; ++pixel) {
            if (clear[pixel]) {
                ++counts[steps[pixel]];
                continue;
            }
            counts[steps[pixel]] += ClearCostDivisor;
            sums[steps[pixel]] += colours[pixel] * ClearCostDivisor;
        }
    }

    /// The squared error that `first` and `second`, stored values of a channel, leave in it, less what the pixels'
    /// own squares add, which is the same for any ends; in `ClearCostDivisor`ths.
    int Error(int channel, int first, int second) const {
        const int bits = ColourBits[channel];
        const int a = Widen(first, bits);
        const int b = Widen(second, bits);
        int error = 0;
        for (int step = 0; step < 4; ++step) {
            const int level = Mix(a, b, ColourWeights[step]);
            error += level * (counts[step] * level - 2 * sums[step][channel]);
        }
        return error;
    }

    /// The unrounded ends that fit best, in the least squares, or `fallback` where the steps do not tell them apart.
    /// With `blackSecond` the second end stays black.
    std::pair<glm::vec3, glm::vec3> BestEnds(bool blackSecond, std::pair<glm::vec3, glm::vec3> fallback) const {
        float aa = 0;
        float ab = 0;
        float bb = 0;
        glm::vec3 ax(0);
        glm::vec3 bx(0);
        for (int step = 0; step < 4; ++step) {
            const float t = static_cast<float>(ColourWeights[step]) / 256;
            const auto count = static_cast<float>(counts[step]);
            aa += count * (1 - t) * (1 - t);
            ab += count * (1 - t) * t;
            bb += count * t * t;
            ax += (1 - t) * glm::vec3(sums[step]);
            bx += t * glm::vec3(sums[step]);
        }
        if (blackSecond) return aa > 0 ? std::pair{ax / aa, glm::vec3(0)} : fallback;
        const float determinant = aa * bb - ab * ab;
        if (determinant < 1e-3F) return fallback;
        return {(bb * ax - ab * bx) / determinant, (aa * bx - ab * ax) / determinant};
    }

    /// What unrounded ends leave of the error, in the same measure as `Error`, over all three channels.
    float Error(glm::vec3 first, glm::vec3 second) const {
        float error = 0;
        for (int step = 0; step < 4; ++step) {
            const glm::vec3 level = glm::mix(first, second, static_cast<float>(ColourWeights[step]) / 256);
            error += glm::dot(level, static_cast<float>(counts[step]) * level - 2.F * glm::vec3(sums[step]));
        }
        return error;
    }

private:
    std::array<int, 4> counts{};
    std::array<glm::ivec3, 4> sums{};
};

/// The best stored ends for the pixels at `steps`, each channel within `Reach` of the unrounded best ends; and whether
/// storing the first above the second cost anything.
std::pair<Ends, bool> BestEndsNear(const Colours& colours, const Clear& clear, const Steps& steps, const Fit& fit,
                                   bool blackSecond) {
    const StepSums sums(colours, clear, steps);
    const auto [a, b] = sums.BestEnds(blackSecond, {Widen(fit.first), Widen(fit.second)});
    const glm::ivec3 nearA = Stored(a);
    const glm::ivec3 nearB = Stored(b);
    std::array<ChannelChoices, 3> channels;
    int unordered = 0;
    for (int channel = 0; channel < 3; ++channel) {
        const int most = (1 << ColourBits[channel]) - 1;
        const int secondReach = blackSecond ? 0 : Reach;
        for (int first = std::max(nearA[channel] - Reach, 0); first <= std::min(nearA[channel] + Reach, most);
             ++first) {
            for (int second = std::max(nearB[channel] - secondReach, 0);
                 second <= std::min(nearB[channel] + secondReach, most); ++second) {
                channels[channel].Offer(first, second, sums.Error(channel, first, second));
            }
        }
        unordered += channels[channel].any.error;
    }
    const Ends ends = Ordered(channels);
    return {ends, ends.error > unordered};
}

/// The best stored ends for the pixels at the steps of `fit`, and the best steps for those; while that improves.
/// Where it costs something to store the first end above the second, the ends are also tried the other way round.
Fit Refined(const Colours& colours, const Clear& clear, Fit fit, bool blackSecond) {
    for (int round = 0; round < RefiningRounds; ++round) {
        const auto [ends, ordering] = BestEndsNear(colours, clear, fit.steps, fit, blackSecond);
        Fit next = Nearest(colours, clear, ends.first, ends.second);
        if (ordering && !blackSecond) {
            Steps opposite;
            std::ranges::transform(fit.steps, opposite.begin(), [](int step) { return Opposite[step]; });
            const Fit turned{fit.second, fit.first, opposite, fit.error};
            const Ends other = BestEndsNear(colours, clear, opposite, turned, false).first;
            const Fit swapped = Nearest(colours, clear, other.first, other.second);
            if (swapped.error < next.error) next = swapped;
        }
        if (next.error >= fit.error) break;
        fit = next;
    }
    return fit;
}

/// The pixels in the order in which they fall along `axis`.
void SortAlong(std::array<int, PixelsPerBlock>& pixels, int count, const Colours& colours, glm::vec3 axis) {
    std::sort(pixels.begin(), pixels.begin() + count, [&](int a, int b) {
        return glm::dot(glm::vec3(colours[a]), axis) < glm::dot(glm::vec3(colours[b]), axis);
    });
}

/// The line that `spread` stretches the most, found from `start`.
glm::vec3 MainAxis(const glm::mat3& spread, glm::vec3 start) {
    glm::vec3 axis = start;
    for (int iteration = 0; iteration < 8; ++iteration) {
        const glm::vec3 next = spread * axis;
        const float length = glm::length(next);
        if (length < 1e-6F) break;
        axis = next / length;
    }
    return axis;
}

/// The best few ways to split `count` pixels, in their order along a line, into four runs: `score(i, j, k)` is how
/// well runs [0, i), [i, j), [j, k) and [k, count) can fit, larger for better.
template <typename Score>
std::array<glm::ivec3, SplitsRefined> BestSplits(int count, Score score) {
    std::array<float, SplitsRefined> scores;
    scores.fill(std::numeric_limits<float>::lowest());
    std::array<glm::ivec3, SplitsRefined> splits{};
    for (int i = 0; i <= count; ++i) {
        for (int j = i; j <= count; ++j) {
            for (int k = j; k <= count; ++k) {
                const float value = score(i, j, k);
                if (value <= scores.back()) continue;
                int place = SplitsRefined - 1;
                for (; place > 0 && scores[place - 1] < value; --place) {
                    scores[place] = scores[place - 1];
                    splits[place] = splits[place - 1];
                }
                scores[place] = value;
                splits[place] = {i, j, k};
            }
        }
    }
    return splits;
}

/// The pixels of a block that are not clear, their mean colour, and how they spread around it.
struct Lit {
    std::array<int, PixelsPerBlock> pixels{};
    int count = 0;
    glm::vec3 mean{0};
    glm::mat3 spread{0};

    Lit(const Colours& colours, const Clear& clear) {
        for (int pixel = 0; pixel < PixelsPerBlock; ++pixel) {
            if (!clear[pixel]) pixels[count++] = pixel;
        }
        if (count == 0) return;
        for (int pixel = 0; pixel < count; ++pixel) mean += glm::vec3(colours[pixels[pixel]]);
        mean /= static_cast<float>(count);
        for (int pixel = 0; pixel < count; ++pixel) {
            const glm::vec3 offset = glm::vec3(colours[pixels[pixel]]) - mean;
            spread += glm::outerProduct(offset, offset);
        }
    }

    /// The line that they spread along the most. The column of the widest channel cannot be square to it, unless the
    /// colours spread alike along two.
    glm::vec3 MainAxis() const {
        int widest = 0;
        for (int channel = 1; channel < 3; ++channel) {
            if (spread[channel][channel] > spread[widest][widest]) widest = channel;
        }
        return Blocks::MainAxis(spread, spread[widest]);
    }
};

/// The ends that fit the lit pixels best along the line that they spread along the most, whatever that makes of the
/// clear ones.
Fit CompressSpread(const Colours& colours, const Clear& clear) {
    const Lit lit(colours, clear);
    if (lit.count == 0) return Nearest(colours, clear, Black, Black);
    const glm::vec3 mean = lit.mean;
    const OneColour one = OneColourEnds(glm::ivec3(glm::round(mean)));
    Fit best = Nearest(colours, clear, one.ends.first, one.ends.second);
    if (best.error <= CloseEnough) return best;

    const glm::vec3 axis = lit.MainAxis();
    float nearest = std::numeric_limits<float>::max();
    float farthest = std::numeric_limits<float>::lowest();
    for (int pixel = 0; pixel < lit.count; ++pixel) {
        const float along = glm::dot(glm::vec3(colours[lit.pixels[pixel]]) - mean, axis);
        nearest = std::min(nearest, along);
        farthest = std::max(farthest, along);
    }
    const Fit ends = Refined(
        colours, clear, Nearest(colours, clear, Stored(mean + axis * farthest), Stored(mean + axis * nearest)), false);
    if (ends.error < best.error) best = ends;
    return best;
}

/// A block that runs from black to the colour that fits its lit pixels best, along the line from black that they spread
/// along the most: its clear pixels then decode to black exactly, and so do filtered samples of them.
Fit CompressFromBlack(const Colours& colours, const Clear& clear) {
    std::array<int, PixelsPerBlock> lit{};
    int count = 0;
    glm::mat3 spread(0);
    glm::vec3 sum(0);
    for (int pixel = 0; pixel < PixelsPerBlock; ++pixel) {
        if (clear[pixel]) continue;
        lit[count++] = pixel;
        const glm::vec3 colour(colours[pixel]);
        spread += glm::outerProduct(colour, colour);
        sum += colour;
    }
    if (sum == glm::vec3(0)) return Nearest(colours, clear, Black, Black);
    SortAlong(lit, count, colours, MainAxis(spread, sum));
    std::array<glm::vec3, PixelsPerBlock + 1> sums{};
    for (int pixel = 0; pixel < count; ++pixel) sums[pixel + 1] = sums[pixel] + glm::vec3(colours[lit[pixel]]);

    // The runs from black outwards, and how much of the lit end each holds.
    constexpr std::array<int, 4> StepsFromBlack{BlackStep, 3, 2, 0};
    std::array<float, 4> share;
    for (int run = 0; run < 4; ++run) share[run] = 1 - static_cast<float>(ColourWeights[StepsFromBlack[run]]) / 256;
    const auto solve = [&](int i, int j, int k) {
        const std::array<int, 5> bounds{0, i, j, k, count};
        float weights = 0;
        glm::vec3 weighted(0);
        for (int run = 0; run < 4; ++run) {
            weights += static_cast<float>(bounds[run + 1] - bounds[run]) * share[run] * share[run];
            weighted += share[run] * (sums[bounds[run + 1]] - sums[bounds[run]]);
        }
        return std::pair{weights > 0 ? weighted / weights : glm::vec3(0),
                         weights > 0 ? glm::dot(weighted, weighted) / weights : -1.F};
    };
    Fit best;
    const auto consider = [&](glm::vec3 end) {
        const Fit fit = Refined(colours, clear, Nearest(colours, clear, Stored(end), Black), true);
        if (fit.error < best.error) best = fit;
    };
    // Every lit pixel in one run fits as well as any other unrounded, but not once stored: each is tried.
    for (const int run : {1, 2, 3}) {
        consider(sum / (static_cast<float>(count) * share[run]));
    }
    if (best.error <= CloseEnough) return best;
    for (const glm::ivec3 split : BestSplits(count, [&](int i, int j, int k) { return solve(i, j, k).second; })) {
        consider(solve(split[0], split[1], split[2]).first);
    }
    return best;
}

/// The lit pixels split, in their order along the line that they spread along, into a run at each step, in every way
/// there is, with the clear ones at the dark end; the ways that fit best unrounded are refined. Where lit pixels do not
/// lie on one line with black, as where a cream rim meets a dark body beside clear pixels, both ends go to them, the
/// darker as near black as they allow.
Fit CompressInRuns(const Colours& colours, const Clear& clear) {
    Lit lit(colours, clear);
    if (lit.count == 0) return Nearest(colours, clear, Black, Black);
    glm::vec3 axis = lit.MainAxis();
    // From the dark end, where the clear pixels sit, to the bright one.
    if (glm::dot(axis, glm::vec3(1)) < 0) axis = -axis;
    SortAlong(lit.pixels, lit.count, colours, axis);
    const int count = lit.count;

    // The runs from the dark end outwards; every clear pixel is at the dark end.
    constexpr std::array<int, 4> StepsFromDark{1, 3, 2, 0};
    const auto sumsOf = [&](int i, int j, int k) {
        const std::array<int, 5> bounds{0, i, j, k, count};
        Steps steps;
        steps.fill(StepsFromDark[0]);
        for (int run = 0; run < 4; ++run) {
            for (int pixel = bounds[run]; pixel < bounds[run + 1]; ++pixel) {
                steps[lit.pixels[pixel]] = StepsFromDark[run];
            }
        }
        return std::pair{StepSums(colours, clear, steps), steps};
    };
    const auto solve = [&](int i, int j, int k) {
        const auto [sums, steps] = sumsOf(i, j, k);
        const auto ends = sums.BestEnds(false, {lit.mean, glm::vec3(0)});
        return std::pair{ends, sums.Error(ends.first, ends.second)};
    };
    Fit best;
    for (const glm::ivec3 split : BestSplits(count, [&](int i, int j, int k) { return -solve(i, j, k).second; })) {
        const auto [first, second] = solve(split[0], split[1], split[2]).first;
        const Fit fit = Refined(colours, clear, Nearest(colours, clear, Stored(first), Stored(second)), false);
        if (fit.error < best.error) best = fit;
    }
    return best;
}

}  // namespace

std::uint64_t CompressColours(const Colours& colours, const std::array<bool, PixelsPerBlock>& clear) {
    // A clear pixel draws nothing whatever colour it decodes to, so a block may spend both ends on its lit pixels; but
    // where a filtered sample would show too much of the clear pixels' colour, a block from black does better.
    Fit fit = CompressSpread(colours, clear);
    if (fit.error > CloseEnough) {
        const Fit runs = CompressInRuns(colours, clear);
        if (runs.error < fit.error) fit = runs;
    }
    if (std::ranges::find(clear, true) != clear.end()) {
        const Fit fromBlack = CompressFromBlack(colours, clear);
        if (fromBlack.error <= fit.error) fit = fromBlack;
    }
    std::uint64_t bits = static_cast<std::uint64_t>(Pack(fit.first)) | static_cast<std::uint64_t>(Pack(fit.second))
                                                                           << 16;
    for (int pixel = 0; pixel < PixelsPerBlock; ++pixel)
        bits |= static_cast<std::uint64_t>(fit.steps[pixel]) << (32 + 2 * pixel);
    return bits;
}

}  // namespace Engine::Blocks

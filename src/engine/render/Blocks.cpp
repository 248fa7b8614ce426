#include "engine/render/Blocks.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace Engine::Blocks {
namespace {

constexpr int PixelsPerBlock = Side * Side;

using Colour = glm::vec3;

struct Fit {
    std::uint64_t bits = 0;
    float error = 0;
};

/// A block whose colours are as near as this, in squares of a step of 255, is not fitted again.
constexpr float CloseEnough = PixelsPerBlock * 3;

/// How far each of the four colour steps lies from the first colour towards the second.
constexpr std::array<float, 4> Towards{0, 1, 1.F / 3, 2.F / 3};

/// The colour that a 5:6:5 value stands for, widened as the graphics card widens it.
Colour Widen(std::uint16_t packed) {
    const int r = packed >> 11;
    const int g = (packed >> 5) & 63;
    const int b = packed & 31;
    return {(r << 3) | (r >> 2), (g << 2) | (g >> 4), (b << 3) | (b >> 2)};
}

std::uint16_t Narrow(Colour colour) {
    const Colour c = glm::clamp(colour, 0.F, 255.F);
    const auto r = static_cast<unsigned>(c.r * 31 / 255 + 0.5F);
    const auto g = static_cast<unsigned>(c.g * 63 / 255 + 0.5F);
    const auto b = static_cast<unsigned>(c.b * 31 / 255 + 0.5F);
    return static_cast<std::uint16_t>(r << 11 | g << 5 | b);
}

float DistanceSquared(Colour a, Colour b) {
    const Colour d = a - b;
    return glm::dot(d, d);
}

/// With the first alpha above the second, the block has eight steps from one to the other; otherwise six, and 0 and
/// 255 besides.
Fit FitAlphas(const std::array<int, PixelsPerBlock>& alphas, int first, int second) {
    std::array<int, 8> steps{first, second};
    if (first > second) {
        for (int i = 1; i <= 6; ++i) steps[i + 1] = ((7 - i) * first + i * second) / 7;
    } else {
        for (int i = 1; i <= 4; ++i) steps[i + 1] = ((5 - i) * first + i * second) / 5;
        steps[6] = 0;
        steps[7] = 255;
    }
    Fit fit{static_cast<std::uint64_t>(first) | static_cast<std::uint64_t>(second) << 8};
    for (int pixel = 0; pixel < PixelsPerBlock; ++pixel) {
        int best = 0;
        int bestDistance = 256;
        for (int step = 0; step < 8; ++step) {
            const int distance = std::abs(alphas[pixel] - steps[step]);
            if (distance < bestDistance) {
                best = step;
                bestDistance = distance;
            }
        }
        fit.bits |= static_cast<std::uint64_t>(best) << (16 + 3 * pixel);
        fit.error += static_cast<float>(bestDistance * bestDistance);
    }
    return fit;
}

std::uint64_t CompressAlphas(const std::array<int, PixelsPerBlock>& alphas) {
    const auto [least, most] = std::ranges::minmax(alphas);
    // Both alphas the same, and every pixel at the first.
    if (least == most) return static_cast<std::uint64_t>(least) * 0x101;
    // The six steps leave out 0 and 255, which they have anyway: right for a rim between clear and solid.
    int inner = 255;
    int outer = 0;
    for (const int alpha : alphas) {
        if (alpha == 0 || alpha == 255) continue;
        inner = std::min(inner, alpha);
        outer = std::max(outer, alpha);
    }
    const Fit six = inner <= outer ? FitAlphas(alphas, inner, outer) : FitAlphas(alphas, 0, 0);
    const Fit eight = FitAlphas(alphas, most, least);
    return eight.error < six.error ? eight.bits : six.bits;
}

/// The two colours as they are stored, the first above the second, and the step nearest to each pixel.
Fit FitColours(const std::array<Colour, PixelsPerBlock>& colours, Colour a, Colour b) {
    std::uint16_t first = Narrow(a);
    std::uint16_t second = Narrow(b);
    if (first < second) std::swap(first, second);
    const Colour ends[2] = {Widen(first), Widen(second)};
    const std::array<Colour, 4> steps{ends[0], ends[1], (2.F * ends[0] + ends[1]) / 3.F,
                                      (ends[0] + 2.F * ends[1]) / 3.F};
    // The steps lie on one line, so the nearest to a pixel is the nearest to where the pixel falls on that line.
    constexpr std::array<int, 4> StepsInTheirOrder{0, 2, 3, 1};
    const Colour line = ends[1] - ends[0];
    const float length = glm::dot(line, line);
    const float stepsPerLength = length > 0 ? 3 / length : 0;
    Fit fit{static_cast<std::uint64_t>(first) | static_cast<std::uint64_t>(second) << 16};
    for (int pixel = 0; pixel < PixelsPerBlock; ++pixel) {
        const float along = glm::dot(colours[pixel] - ends[0], line) * stepsPerLength;
        const int step = StepsInTheirOrder[static_cast<int>(std::clamp(along + 0.5F, 0.F, 3.F))];
        fit.bits |= static_cast<std::uint64_t>(step) << (32 + 2 * pixel);
        fit.error += DistanceSquared(colours[pixel], steps[step]);
    }
    return fit;
}

/// The two ends that fit the pixels best, in the least squares, when each keeps the step that `fit` gave it.
std::pair<Colour, Colour> Refined(const std::array<Colour, PixelsPerBlock>& colours, const Fit& fit) {
    float aa = 0;
    float ab = 0;
    float bb = 0;
    Colour ax(0);
    Colour bx(0);
    for (int pixel = 0; pixel < PixelsPerBlock; ++pixel) {
        const float t = Towards[(fit.bits >> (32 + 2 * pixel)) & 3];
        aa += (1 - t) * (1 - t);
        ab += (1 - t) * t;
        bb += t * t;
        ax += (1 - t) * colours[pixel];
        bx += t * colours[pixel];
    }
    const float determinant = aa * bb - ab * ab;
    if (std::abs(determinant) < 1e-3F) return {Widen(fit.bits & 0xffff), Widen((fit.bits >> 16) & 0xffff)};
    return {(bb * ax - ab * bx) / determinant, (aa * bx - ab * ax) / determinant};
}

/// Where a pixel is clear, its premultiplied colour is black, and it must stay so: even a trace of colour would be
/// added to what lies under it. So such a block runs from black to the colour that fits the others best.
std::uint64_t CompressRim(const std::array<Colour, PixelsPerBlock>& colours) {
    Colour brightest(0);
    for (const Colour& colour : colours) {
        if (glm::dot(colour, colour) > glm::dot(brightest, brightest)) brightest = colour;
    }
    const Fit fit = FitColours(colours, brightest, Colour(0));
    if (fit.error <= CloseEnough) return fit.bits;
    Colour sum(0);
    float weights = 0;
    for (int pixel = 0; pixel < PixelsPerBlock; ++pixel) {
        const float share = 1 - Towards[(fit.bits >> (32 + 2 * pixel)) & 3];
        sum += share * colours[pixel];
        weights += share * share;
    }
    if (weights == 0) return fit.bits;
    const Fit refined = FitColours(colours, sum / weights, Colour(0));
    return refined.error < fit.error ? refined.bits : fit.bits;
}

std::uint64_t CompressColours(const std::array<Colour, PixelsPerBlock>& colours, bool hasClearPixels) {
    if (hasClearPixels) return CompressRim(colours);
    Colour mean(0);
    Colour least(255);
    Colour most(0);
    for (const Colour& colour : colours) {
        mean += colour;
        least = glm::min(least, colour);
        most = glm::max(most, colour);
    }
    mean /= static_cast<float>(PixelsPerBlock);
    if (least == most) return FitColours(colours, mean, mean).bits;

    // The line through the colours along which they spread the most.
    glm::mat3 spread(0);
    for (const Colour& colour : colours) spread += glm::outerProduct(colour - mean, colour - mean);
    Colour axis = most - least;
    for (int iteration = 0; iteration < 4; ++iteration) {
        const Colour next = spread * axis;
        const float length = glm::length(next);
        if (length < 1e-6F) break;
        axis = next / length;
    }
    axis = glm::normalize(axis);
    float nearest = 0;
    float farthest = 0;
    for (const Colour& colour : colours) {
        const float along = glm::dot(colour - mean, axis);
        nearest = std::min(nearest, along);
        farthest = std::max(farthest, along);
    }
    const Fit fit = FitColours(colours, mean + axis * farthest, mean + axis * nearest);
    if (fit.error <= CloseEnough) return fit.bits;
    const auto [a, b] = Refined(colours, fit);
    const Fit refined = FitColours(colours, a, b);
    return refined.error < fit.error ? refined.bits : fit.bits;
}

}  // namespace

std::size_t BytesOf(glm::ivec2 size) {
    const glm::ivec2 blocks = (size + (Side - 1)) / Side;
    return static_cast<std::size_t>(blocks.x) * blocks.y * BlockBytes;
}

void CompressRow(int width, int rows, const std::uint8_t* pixels, std::uint8_t* out) {
    static_assert(std::endian::native == std::endian::little);
    std::array<std::uint32_t, PixelsPerBlock> block{};
    std::array<int, PixelsPerBlock> alphas{};
    std::array<Colour, PixelsPerBlock> colours{};
    for (int left = 0; left < width; left += Side, out += BlockBytes) {
        // A block that stands out past the picture repeats its last row and column.
        for (int pixel = 0; pixel < PixelsPerBlock; ++pixel) {
            const int x = std::min(left + pixel % Side, width - 1);
            const int y = std::min(pixel / Side, rows - 1);
            std::memcpy(&block[pixel], pixels + (static_cast<std::ptrdiff_t>(y) * width + x) * 4, 4);
        }
        // As between the pictures of an atlas: every pixel the same, and each half of the block its two ends alike.
        if (std::ranges::all_of(block, [&](std::uint32_t pixel) { return pixel == block[0]; })) {
            const std::uint8_t* rgba = reinterpret_cast<const std::uint8_t*>(block.data());
            const std::uint64_t colour = Narrow(Colour(rgba[0], rgba[1], rgba[2]));
            const std::uint64_t halves[2] = {std::uint64_t{rgba[3]} * 0x101, colour | colour << 16};
            std::memcpy(out, halves, BlockBytes);
            continue;
        }
        for (int pixel = 0; pixel < PixelsPerBlock; ++pixel) {
            const auto* rgba = reinterpret_cast<const std::uint8_t*>(&block[pixel]);
            colours[pixel] = Colour(rgba[0], rgba[1], rgba[2]);
            alphas[pixel] = rgba[3];
        }
        const bool hasClearPixels = std::ranges::find(alphas, 0) != alphas.end();
        const std::uint64_t halves[2] = {CompressAlphas(alphas), CompressColours(colours, hasClearPixels)};
        std::memcpy(out, halves, BlockBytes);
    }
}

std::shared_ptr<std::uint8_t[]> Compress(glm::ivec2 size, const std::uint8_t* pixels) {
    auto blocks = std::make_shared_for_overwrite<std::uint8_t[]>(BytesOf(size));
    const std::size_t rowBytes = BytesOf({size.x, 1});
    for (int top = 0; top < size.y; top += Side) {
        CompressRow(size.x, std::min(Side, size.y - top), pixels + static_cast<std::ptrdiff_t>(top) * size.x * 4,
                    blocks.get() + top / Side * rowBytes);
    }
    return blocks;
}

}  // namespace Engine::Blocks

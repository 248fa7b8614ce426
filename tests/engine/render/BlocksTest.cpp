#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/Blocks.h"

namespace Engine {
namespace {

using Pixel = std::array<int, 4>;
using Block = std::array<Pixel, Blocks::Side * Blocks::Side>;

/// A block read back as the software rasteriser reads it: each step is its weight in 256ths, rounded down.
Block Decoded(const std::uint8_t* bytes) {
    const auto step = [](int first, int second, int k, int count) {
        const int weight = k * 255 / count;
        return (first * (256 - weight) + second * weight) >> 8;
    };
    std::uint64_t alphaBits = 0;
    std::uint64_t colourBits = 0;
    std::memcpy(&alphaBits, bytes, 8);
    std::memcpy(&colourBits, bytes + 8, 8);

    const int first = static_cast<int>(alphaBits & 0xff);
    const int second = static_cast<int>(alphaBits >> 8 & 0xff);
    std::array<int, 8> alphas{first, second};
    const int between = first > second ? 7 : 5;
    for (int k = 1; k < between; ++k) alphas[k + 1] = step(first, second, k, between);
    if (first <= second) alphas[6] = 0, alphas[7] = 255;

    const auto widen = [](std::uint64_t packed) {
        const int r = static_cast<int>(packed >> 11 & 31);
        const int g = static_cast<int>(packed >> 5 & 63);
        const int b = static_cast<int>(packed & 31);
        return std::array<int, 3>{r << 3 | r >> 2, g << 2 | g >> 4, b << 3 | b >> 2};
    };
    const std::uint64_t ends[2] = {colourBits & 0xffff, colourBits >> 16 & 0xffff};
    const auto a = widen(ends[0]);
    const auto b = widen(ends[1]);
    Block block;
    for (int pixel = 0; pixel < Blocks::Side * Blocks::Side; ++pixel) {
        const int colourStep = static_cast<int>(colourBits >> (32 + 2 * pixel) & 3);
        // A decoder may read a first end at or below the second as three steps and black.
        if (ends[0] <= ends[1]) EXPECT_EQ(colourStep, 0) << "pixel " << pixel << " of a block of one colour";
        for (int channel = 0; channel < 3; ++channel) {
            constexpr std::array<int, 4> Thirds{0, 3, 1, 2};
            block[pixel][channel] = step(a[channel], b[channel], Thirds[colourStep], 3);
        }
        block[pixel][3] = alphas[alphaBits >> (16 + 3 * pixel) & 7];
    }
    return block;
}

Block RoundTrip(const Block& pixels) {
    std::vector<std::uint8_t> rgba;
    for (const Pixel& pixel : pixels) rgba.insert(rgba.end(), pixel.begin(), pixel.end());
    std::array<std::uint8_t, Blocks::BlockBytes> bytes{};
    Blocks::CompressRow(Blocks::Side, Blocks::Side, rgba.data(), bytes.data());
    return Decoded(bytes.data());
}

/// A pixel of `colour` at `alpha`, premultiplied.
Pixel Premultiplied(std::array<int, 3> colour, int alpha) {
    const auto times = [&](int channel) { return static_cast<int>(std::lround(channel * alpha / 255.0)); };
    return {times(colour[0]), times(colour[1]), times(colour[2]), alpha};
}

Block Made(const std::function<Pixel(int x, int y)>& pixel) {
    Block block;
    for (int i = 0; i < Blocks::Side * Blocks::Side; ++i) block[i] = pixel(i % Blocks::Side, i / Blocks::Side);
    return block;
}

Block WithAlphas(std::array<int, 3> colour, const std::array<int, Blocks::Side * Blocks::Side>& alphas) {
    return Made([&](int x, int y) { return Premultiplied(colour, alphas[Blocks::Side * y + x]); });
}

constexpr std::array<int, 3> Gold{255, 201, 77};
constexpr std::array<int, 3> Cream{255, 248, 234};
constexpr std::array<int, 3> Ink{27, 33, 64};
constexpr std::array<int, 3> Felt{28, 154, 152};

/// A texel as the fragment shader takes it: no colour above its alpha, as in every premultiplied picture.
Pixel Drawn(Pixel texel) {
    for (int channel = 0; channel < 3; ++channel) texel[channel] = std::min(texel[channel], texel[3]);
    return texel;
}

/// The sample half way between two texels, as a filtered sample reads it.
Pixel HalfWay(const Pixel& a, const Pixel& b) {
    Pixel half;
    for (int channel = 0; channel < 4; ++channel) half[channel] = (a[channel] + b[channel]) / 2;
    return half;
}

/// How far a colour is from grey, as the shares of its channels in their sum.
std::array<double, 3> Hue(const Pixel& pixel) {
    const double sum = pixel[0] + pixel[1] + pixel[2];
    return {pixel[0] / sum, pixel[1] / sum, pixel[2] / sum};
}

TEST(BlocksTest, ABlockComesBackNearItsPixelsInItsOwnHueAndClearStaysClearAndOpaqueStaysOpaque) {
    // The bounds are the root mean squares of the colour channels' errors and of the alpha's, in levels. Where the
    // pixels do not lie on a line, or lie on it away from the steps, no block fits them closely. A clear pixel may
    // come back with a colour, which the shader drops; but a sample half way to a lit neighbour shows half of it.
    struct Case {
        std::string name;
        Block pixels;
        double colourBound;
        double alphaBound;
    };
    const std::vector<Case> cases{
        {"two colours", Made([](int x, int) { return x < 2 ? Pixel{27, 33, 64, 255} : Pixel{255, 201, 77, 255}; }), 2.5,
         0},
        {"a gradient", Made([](int x, int y) { return Pixel{40 + 12 * x + 3 * y, 90 + 9 * x, 200 - 10 * x, 255}; }), 3,
         0},
        {"ink across cream",
         Made([](int x, int y) { return x == y ? Pixel{27, 33, 64, 255} : Pixel{255, 248, 234, 255}; }), 2.5, 0},
        {"a gold rim against clear",
         Made([](int x, int) { return Premultiplied(Gold, std::array{0, 96, 224, 255}[x]); }), 9, 0},
        {"a cream rim against clear, seen softly",
         Made([](int x, int y) { return Premultiplied(Cream, std::clamp(110 * (x + y) - 220, 0, 255)); }), 12, 0},
        {"clear pixels that kept a colour",
         Made([](int x, int) { return x < 2 ? Pixel{200, 90, 30, 0} : Premultiplied(Felt, 255); }), 1.5, 0},
        {"an alpha ramp", Made([](int x, int y) { return Premultiplied(Ink, 17 * (4 * y + x)); }), 4.2, 11},
        {"a gentle alpha ramp", Made([](int x, int y) { return Premultiplied(Cream, 100 + 3 * (4 * y + x)); }), 4, 2},
        {"an opaque pixel among nearly opaque ones",
         WithAlphas(Cream, {241, 241, 232, 239, 252, 231, 238, 239, 253, 246, 233, 232, 255, 254, 241, 254}), 3, 2},
        {"a clear pixel among faint ones",
         WithAlphas(Gold, {26, 59, 29, 42, 74, 15, 70, 50, 38, 0, 19, 3, 12, 75, 59, 16}), 5.5, 4},
        {"a soft edge between clear and opaque",
         Made([](int x, int) { return Premultiplied(Felt, std::array{0, 40, 200, 255}[x]); }), 5, 0},
        // A card's rim, cream over its shade, above clear: the shade is not a step from black to the cream, and a block
        // that keeps clear pixels black turns it grey.
        {"a stacked rim above clear", Made([](int, int y) {
             return y < 2 ? std::array{Premultiplied(Cream, 255), Pixel{197, 186, 166, 255}}[y] : Pixel{0, 0, 0, 0};
         }),
         7, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const Block decoded = RoundTrip(test.pixels);
        double colourSquares = 0;
        double alphaSquares = 0;
        int worstBleed = 0;
        for (int pixel = 0; pixel < Blocks::Side * Blocks::Side; ++pixel) {
            SCOPED_TRACE(testing::Message() << "pixel " << pixel);
            const Pixel& wanted = test.pixels[pixel];
            const Pixel& got = decoded[pixel];
            if (wanted[3] == 0) {
                EXPECT_EQ(got[3], 0) << "clear";
                const int x = pixel % Blocks::Side;
                const int y = pixel / Blocks::Side;
                for (const auto [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
                    if (x + dx < 0 || x + dx >= Blocks::Side || y + dy < 0 || y + dy >= Blocks::Side) continue;
                    const int neighbour = Blocks::Side * (y + dy) + x + dx;
                    if (test.pixels[neighbour][3] == 0) continue;
                    // Premultiplied, a clear pixel is black, whatever colour it was given.
                    const Pixel drawn = Drawn(HalfWay(got, decoded[neighbour]));
                    const Pixel plain = HalfWay({0, 0, 0, 0}, test.pixels[neighbour]);
                    for (int channel = 0; channel < 3; ++channel) {
                        worstBleed = std::max(worstBleed, drawn[channel] - plain[channel]);
                    }
                }
                continue;
            }
            if (wanted[3] == 255) EXPECT_EQ(got[3], 255) << "opaque";
            for (int channel = 0; channel < 3; ++channel) colourSquares += std::pow(got[channel] - wanted[channel], 2);
            alphaSquares += std::pow(got[3] - wanted[3], 2);
            // Where there is enough of it to see, a colour keeps its hue: a cream or gold rim turns neither grey nor
            // olive.
            if (std::max({wanted[0], wanted[1], wanted[2]}) < 96) continue;
            for (int channel = 0; channel < 3; ++channel) EXPECT_NEAR(Hue(got)[channel], Hue(wanted)[channel], 0.02);
        }
        constexpr double Pixels = Blocks::Side * Blocks::Side;
        EXPECT_LE(std::sqrt(colourSquares / (3 * Pixels)), test.colourBound);
        EXPECT_LE(std::sqrt(alphaSquares / Pixels), test.alphaBound);
        EXPECT_LE(worstBleed, 20) << "levels of a clear pixel's colour that a sample half way to it shows";
    }
}

TEST(BlocksTest, ABlockOfOneColourComesBackWithinALevel) {
    // Rounded to 5:6:5, red and blue would miss by up to 4 levels.
    for (int r = 0; r < 256; r += 3) {
        for (int g = r % 7; g < 256; g += 11) {
            for (const int b : {0, 1, 4, 127, 128, 131, 200, 251, 254, 255, r, 255 - g}) {
                const Block decoded = RoundTrip(Made([&](int, int) { return Pixel{r, g, b, 255}; }));
                const Pixel& got = decoded[0];
                const int miss = std::max({std::abs(got[0] - r), std::abs(got[1] - g), std::abs(got[2] - b)});
                ASSERT_LE(miss, 1) << r << ", " << g << ", " << b << " came back as " << got[0] << ", " << got[1]
                                   << ", " << got[2];
                ASSERT_EQ(decoded, Made([&](int, int) { return got; }));
            }
        }
    }
}

}  // namespace
}  // namespace Engine

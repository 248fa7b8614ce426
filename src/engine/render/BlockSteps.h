// What the two ends of a block stand for once a graphics card reads them back: the steps between them.
#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/render/Blocks.h"

namespace Engine::Blocks {

constexpr int PixelsPerBlock = Side * Side;

/// `weight` 256ths of the way from `first` to `second`, as the software rasteriser reads a step: it rounds down.
/// Graphics cards round within a level of it.
constexpr int Mix(int first, int second, int weight) {
    return (first * (256 - weight) + second * weight) >> 8;
}

/// The weight of the `k`th of `count` steps from one end to the other, in 256ths, as the software rasteriser has it.
constexpr int Weight(int k, int count) {
    return k * 255 / count;
}

/// A colour is stored in 5:6:5 bits, red first.
constexpr std::array<int, 3> ColourBits{5, 6, 5};

/// The 8-bit level that a stored value of `bits` bits stands for: its bits repeated.
constexpr int Widen(int value, int bits) {
    return value << (8 - bits) | value >> (2 * bits - 8);
}

constexpr glm::ivec3 Widen(glm::ivec3 stored) {
    return {Widen(stored.r, ColourBits[0]), Widen(stored.g, ColourBits[1]), Widen(stored.b, ColourBits[2])};
}

constexpr std::uint16_t Pack(glm::ivec3 stored) {
    return static_cast<std::uint16_t>(stored.r << 11 | stored.g << 5 | stored.b);
}

/// How far towards the second end each of a colour's four steps lies. A decoder that finds the first end stored at or
/// below the second may read a block with three steps and black, so the encoders always store it above.
constexpr std::array<int, 4> ColourWeights{0, 256, Weight(1, 3), Weight(2, 3)};

}  // namespace Engine::Blocks

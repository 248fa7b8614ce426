// Chance. The game draws from one stream, which the runtime's options can seed.
#pragma once

#include <cstdint>

namespace Engine {

/// A stream of its own, for decoration and tools that must not disturb the game's.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed) : state(seed) {}

    /// In [0, 1], both ends possible.
    float Value();
    /// In [min, max].
    float Range(float min, float max);
    /// In [min, max); `min` when the range is empty.
    int Range(int min, int max);

private:
    std::uint32_t Next();
    std::uint64_t state;
};

/// The game's stream.
namespace Random {
float Value();
float Range(float min, float max);
int Range(int min, int max);
void Seed(std::uint32_t seed);
}  // namespace Random

}  // namespace Engine

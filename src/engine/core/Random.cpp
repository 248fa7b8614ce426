/*
 * Draws numbers from a 64-bit state that each draw advances, so equal seeds and equal calls give
 * equal results. The Random functions share one GameStream service per runtime, seeded on first
 * use.
 */
#include "engine/core/Random.h"

#include <random>

#include "engine/core/Runtime.h"

namespace Engine {
namespace {

struct GameStream {
    RandomStream stream{Runtime::Current().Options().seed.value_or(std::random_device()())};
};

}  // namespace

// SplitMix64: tiny, well mixed, and the same on every platform, which the standard distributions are not.
std::uint32_t RandomStream::Next() {
    std::uint64_t mixed = state += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ (mixed >> 30U)) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ (mixed >> 27U)) * 0x94D049BB133111EB;
    return static_cast<std::uint32_t>((mixed ^ (mixed >> 31U)) >> 32U);
}

float RandomStream::Value() {
    // The shift leaves 24 bits, which a float holds exactly; dividing by the largest such number
    // makes 1 reachable.
    constexpr float Largest24Bit = 0xFFFFFF;
    return static_cast<float>(Next() >> 8U) / Largest24Bit;
}

float RandomStream::Range(float min, float max) {
    return min + (max - min) * Value();
}

int RandomStream::Range(int min, int max) {
    if (max <= min) return min;
    // Subtracted in 64 bits, because the distance between two ints can overflow an int.
    const auto width = static_cast<std::uint64_t>(std::int64_t{max} - min);
    // Range(0, 6) with a draw of 0x80000000 gives 3; the shifted product stays below the width.
    return static_cast<int>(min + static_cast<std::int64_t>((Next() * width) >> 32U));
}

float Random::Value() {
    return Service<GameStream>().stream.Value();
}

float Random::Range(float min, float max) {
    return Service<GameStream>().stream.Range(min, max);
}

int Random::Range(int min, int max) {
    return Service<GameStream>().stream.Range(min, max);
}

void Random::Seed(std::uint32_t seed) {
    Service<GameStream>().stream = RandomStream(seed);
}

}  // namespace Engine

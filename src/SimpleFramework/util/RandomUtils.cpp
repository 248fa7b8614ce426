/*
 * Builds its random choices on Dot, which keeps 1 out, so that the ranges derived from it leave
 * out their end.
 */
#include "SimpleFramework/util/RandomUtils.h"

#include <numeric>
#include <stdexcept>

#include "engine/core/Random.h"

namespace SimpleFramework::RandomUtils {

float Dot() {
    // A draw of exactly 1 is repeated; otherwise Int(3) could give 3.
    float value = Random::Value();
    while (value == 1) value = Random::Value();
    return value;
}

float Float(float end) {
    return Dot() * end;
}

float Float(float start, float end) {
    return start + Float(end - start);
}

int Int(int end) {
    return static_cast<int>(Float(static_cast<float>(end)));
}

int Int(int start, int end) {
    return start + Int(end - start);
}

int IntCC(int start, int end) {
    return Int(start, end + 1);
}

int Sign() {
    return Dot() > 0.5F ? 1 : -1;
}

int RandomByWeight(std::span<const float> weights) {
    if (weights.empty()) return 0;
    // With weights 1 and 3 the draw lies below 4: 0.9 gives index 0, while 2.5 leaves 1.5 and then
    // -1.5, giving index 1. A zero weight is never chosen.
    float rest = Float(std::accumulate(weights.begin(), weights.end(), 0.F));
    for (std::size_t i = 0; i < weights.size(); ++i) {
        rest -= weights[i];
        if (rest < 0) return static_cast<int>(i);
    }
    return 0;
}

std::vector<int> RandomIndex(int count, int start, int end) {
    if (count > 0 && end < start) throw std::invalid_argument("there is no index to choose from");

    std::vector<int> indexes;
    // Deals whole shuffled blocks: five from 0 to 2 take one full block and two of the next.
    while (std::ssize(indexes) < count) {
        std::vector<int> block(static_cast<std::size_t>(end - start + 1));
        std::iota(block.begin(), block.end(), start);
        Shuffle(block);
        const auto wanted = std::min(std::ssize(block), count - std::ssize(indexes));
        indexes.insert(indexes.end(), block.begin(), block.begin() + wanted);
    }
    return indexes;
}

}  // namespace SimpleFramework::RandomUtils

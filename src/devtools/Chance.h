#pragma once

#include <iterator>

#include "common/Main.h"
#include "engine/core/Random.h"

namespace Main {

/// The dice of a player that is no person. Throwing them does not disturb the game's own.
class Chance : public RandomStream {
public:
    using RandomStream::RandomStream;

    bool Happens(float probability) { return Value() < probability; }
    /// There must be at least one.
    auto AnyOf(const auto& choices) { return choices[Range(0, static_cast<int>(std::size(choices)))]; }
};

}  // namespace Main

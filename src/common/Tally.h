#pragma once

namespace Main {

/// Whether a stored count of a whole career, such as the rounds ever played, can be true. One that is has room to go on
/// counting without an overflow.
constexpr bool IsSoundTally(int count) {
    constexpr int limit = 1'000'000'000;
    return count >= 0 && count <= limit;
}

}  // namespace Main

// How long the frames of a game took by the wall clock, and what the screen showed in the longest of them.
#pragma once

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Json.h"

namespace Engine {

/// By nearest rank: the smallest sample that at least `percent` of them do not exceed.
template <class T>
T Percentile(std::vector<T>& samples, std::size_t percent) {
    if (samples.empty()) throw std::logic_error("no samples to take a percentile of");
    const auto rank = std::max<std::size_t>((samples.size() * percent + 99) / 100, 1) - 1;
    std::ranges::nth_element(samples, samples.begin() + static_cast<std::ptrdiff_t>(rank));
    return samples[rank];
}

/// What the screen shows, in a few words, for whoever times frames. The engine knows nothing of forms or battles, so
/// the game tells it how to say.
struct OnScreen {
    std::function<std::string()> describe;
};

struct LongFrame {
    /// When it ended, in seconds by the clock that the record was given.
    double seconds = 0;
    double milliseconds = 0;
    /// As `OnScreen` said at its end.
    std::string onScreen;
    /// What the one who timed it knew of its cost, if anything.
    std::string cost;
};

class FrameRecord {
public:
    /// Two frames at sixty a second: a frame longer than this is seen to stutter.
    static constexpr double LongMilliseconds = 33;
    /// The longest frames that are kept with what was on screen.
    static constexpr std::size_t KeptFrames = 12;

    /// Counts a frame that ended at `seconds` and took `milliseconds`. What is on screen, and its `cost`, are asked for
    /// only when the frame is among the longest so far.
    void Add(double seconds, double milliseconds, const std::function<std::string()>& cost = {});

    std::size_t Frames() const { return lengths.size(); }
    /// Longest first.
    const std::vector<LongFrame>& Longest() const { return longest; }

    /// The longest frame and the 99th percentile in milliseconds, how many frames there were and how many were long,
    /// and the longest with their moments and what was on screen. Null figures before the first frame.
    Json Figures() const;

private:
    std::vector<double> lengths;
    std::vector<LongFrame> longest;
};

}  // namespace Engine

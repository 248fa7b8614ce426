/*
 * Collects the length of each frame and keeps details of the longest few, then sums them up as
 * JSON. Add keeps the list sorted and bounded, and Figures relies on that order for the maximum.
 */
#include "engine/core/FrameRecord.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"

namespace Engine {
namespace {

double Rounded(double figure, int decimals) {
    const double scale = std::pow(10, decimals);
    // 16.666 at one decimal becomes 166.66, then 167, then 16.7.
    return std::round(figure * scale) / scale;
}

}  // namespace

void FrameRecord::Add(double seconds, double milliseconds, const std::function<std::string()>& cost) {
    lengths.push_back(milliseconds);
    // Once the list is full, a frame that only equals the shortest kept one is left out, and the
    // describing calls are not made.
    if (longest.size() == KeptFrames && milliseconds <= longest.back().milliseconds) return;

    const auto& describe = Service<OnScreen>().describe;
    LongFrame frame{.seconds = seconds, .milliseconds = milliseconds, .onScreen = describe ? describe() : ""};
    if (cost) frame.cost = cost();
    // The list descends, and a frame of equal length goes after those already there.
    const auto place = std::ranges::upper_bound(longest, milliseconds, std::greater{}, &LongFrame::milliseconds);
    longest.insert(place, std::move(frame));
    if (longest.size() > KeptFrames) longest.pop_back();
}

Json FrameRecord::Figures() const {
    if (lengths.empty()) return {{"ms_max", nullptr}, {"ms_p99", nullptr}, {"frames", 0}, {"long_frames", 0}};
    // Percentile reorders its samples, so it gets a copy.
    auto ranked = lengths;
    Json frames = Json::array();
    for (const auto& frame : longest) {
        frames.push_back({{"at_s", Rounded(frame.seconds, 2)},
                          {"ms", Rounded(frame.milliseconds, 1)},
                          {"on_screen", frame.onScreen}});
        if (!frame.cost.empty()) frames.back()["cost"] = frame.cost;
    }
    // With 200 frames the percentile is the 198th shortest.
    return {{"ms_max", Rounded(longest.front().milliseconds, 2)},
            {"ms_p99", Rounded(Percentile(ranked, 99), 2)},
            {"frames", lengths.size()},
            {"long_frames", std::ranges::count_if(lengths, [](double length) { return length > LongMilliseconds; })},
            {"longest", frames}};
}

}  // namespace Engine

/*
 * Reads a timeline from JSON, laying its clips end to end: after a clip of 2 s, a signal at 0.5 in
 * the next gets the time 2.5. Refusing signals that are out of order keeps the whole list sorted,
 * which TimelinePlayer needs to walk it with a single index.
 */
#include "engine/animation/Timeline.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace Engine {
namespace {

TimelineSignal::Argument ReadArgument(const Json& json) {
    if (json.is_boolean()) return json.get<bool>();
    if (json.is_number()) return json.get<float>();
    if (json.is_array()) return Vec2(json.at(0).get<float>(), json.at(1).get<float>());
    // What is left must be a string; null or an object throws.
    return json.get<std::string>();
}

}  // namespace

void from_json(const Json& json, Timeline& timeline) {
    timeline = {};
    for (const auto& clip : json.at("clips")) {
        const auto duration = clip.at("duration").get<float>();
        float previous = 0;
        for (const auto& entry : clip.at("signals")) {
            const auto at = entry.at("at").get<float>();
            TimelineSignal signal{.time = timeline.duration + at, .call = entry.at("call").get<std::string>()};
            // Equal times are allowed and keep their order. As `previous` starts at 0, a negative
            // time is refused too.
            if (at < previous || at > duration) {
                throw std::invalid_argument(fmt::format("\"{}\" at {} s is out of place in its clip", signal.call, at));
            }
            for (const auto& arg : entry.value("args", Json::array())) signal.args.push_back(ReadArgument(arg));
            timeline.signals.push_back(std::move(signal));
            previous = at;
        }
        timeline.duration += duration;
    }
}

}  // namespace Engine

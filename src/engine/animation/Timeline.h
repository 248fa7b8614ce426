// A script of calls at set times. Its JSON form is a list of clips that follow one another, each with its own signals:
//
//     {"clips": [{"duration": 2, "signals": [{"at": 0.5, "call": "Hand.Point", "args": [[0, -600], true]}]}]}
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Math.h"

namespace Engine {

struct TimelineSignal {
    using Argument = std::variant<bool, float, std::string, Vec2>;

    /// Seconds from the start of the timeline.
    float time = 0;
    std::string call;
    std::vector<Argument> args;
};

struct Timeline {
    /// By time.
    std::vector<TimelineSignal> signals;
    float duration = 0;
};

/// Throws for a signal that lies outside its clip, or before the one that precedes it.
void from_json(const Json& json, Timeline& timeline);

}  // namespace Engine

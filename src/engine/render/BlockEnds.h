// The two ends of a colour, chosen a channel at a time and then put together in the order that they must be stored.
#pragma once

#include <array>
#include <limits>

#include "engine/render/BlockSteps.h"

namespace Engine::Blocks {

/// Stored values of one channel for both ends, and the squared error that they leave in it.
struct ChannelEnds {
    int first = 0;
    int second = 0;
    int error = std::numeric_limits<int>::max() / 4;
};

/// The best ends of one channel with the first above the second, with the two the same, and in either order.
struct ChannelChoices {
    ChannelEnds above;
    ChannelEnds same;
    ChannelEnds any;

    void Offer(int first, int second, int error) {
        if (first > second && error < above.error) above = {first, second, error};
        if (first == second && error < same.error) same = {first, second, error};
        if (error < any.error) any = {first, second, error};
    }
};

struct Ends {
    glm::ivec3 first{0};
    glm::ivec3 second{0};
    int error = std::numeric_limits<int>::max() / 4;
};

/// The best ends whose first is stored above the second, or equal to it. Stored, red leads, then green, then blue: so
/// either red is above, or red is the same and green above, and so on.
inline Ends Ordered(const std::array<ChannelChoices, 3>& channels) {
    const auto& [red, green, blue] = channels;
    const std::array<std::array<const ChannelEnds*, 3>, 4> ways{{
        {&red.above, &green.any, &blue.any},
        {&red.same, &green.above, &blue.any},
        {&red.same, &green.same, &blue.above},
        {&red.same, &green.same, &blue.same},
    }};
    Ends best;
    for (const auto& way : ways) {
        const int error = way[0]->error + way[1]->error + way[2]->error;
        if (error >= best.error) continue;
        best = {{way[0]->first, way[1]->first, way[2]->first}, {way[0]->second, way[1]->second, way[2]->second}, error};
    }
    return best;
}

}  // namespace Engine::Blocks

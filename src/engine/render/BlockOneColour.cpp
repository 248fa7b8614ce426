#include "engine/render/BlockOneColour.h"

namespace Engine::Blocks {
namespace {

/// The steps a third and two thirds of the way from the first end: whichever is nearer to a colour, with the ends in
/// the order that they must be stored.
constexpr std::array<int, 2> BetweenSteps{2, 3};

/// For every level of a channel of `bits` bits, the best ends for each of the steps between.
using Table = std::array<std::array<ChannelChoices, 256>, BetweenSteps.size()>;

Table MakeTable(int bits) {
    Table table;
    const int values = 1 << bits;
    for (std::size_t between = 0; between < BetweenSteps.size(); ++between) {
        const int weight = ColourWeights[BetweenSteps[between]];
        for (int first = 0; first < values; ++first) {
            for (int second = 0; second < values; ++second) {
                const int level = Mix(Widen(first, bits), Widen(second, bits), weight);
                for (int wanted = 0; wanted < 256; ++wanted) {
                    table[between][wanted].Offer(first, second, (level - wanted) * (level - wanted));
                }
            }
        }
    }
    return table;
}

const Table& TableOf(int bits) {
    static const Table FiveBits = MakeTable(5);
    static const Table SixBits = MakeTable(6);
    return bits == 5 ? FiveBits : SixBits;
}

}  // namespace

OneColour OneColourEnds(glm::ivec3 colour) {
    OneColour best;
    for (std::size_t between = 0; between < BetweenSteps.size(); ++between) {
        std::array<ChannelChoices, 3> channels;
        for (int channel = 0; channel < 3; ++channel) {
            channels[channel] = TableOf(ColourBits[channel])[between][colour[channel]];
        }
        const Ends ends = Ordered(channels);
        if (ends.error < best.ends.error) best = {ends, BetweenSteps[between]};
    }
    // Ends that are the same stand for one colour at every step, as long as the step is the first.
    if (best.ends.first == best.ends.second) best.step = 0;
    return best;
}

}  // namespace Engine::Blocks

#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

namespace Engine {

/// Mixes decoded sounds into a stereo stream of 16-bit samples, on the thread that feeds the sound device, while
/// another thread starts and stops them.
class Mixer {
public:
    /// Names one playing of a sound; zero names none.
    using Voice = int;
    static constexpr int ChannelCount = 32;
    /// The level at which a sound is mixed as it was decoded.
    static constexpr int FullLevel = 128;

    /// Decoded samples at the stream's rate: one side, heard on both, or the two interleaved.
    struct Sound {
        std::shared_ptr<const std::int16_t[]> samples;
        std::size_t frames = 0;
        int sides = 2;
    };

    /// Where the two sides of each frame of `interleaved` are the same, moves one of each into its first half, which
    /// then holds the sound in half the memory, and gives 1; otherwise leaves the samples and gives 2.
    static int FoldSides(std::span<std::int16_t> interleaved);

    /// Plays `sound` as `voice`, which is not zero, from frame `from` at `level` out of `FullLevel`, over and over if
    /// it `loops`. Gives false when every channel is busy.
    bool Play(Voice voice, std::shared_ptr<const Sound> sound, int level, std::size_t from, bool loops);
    /// Does nothing when the voice has ended.
    void Stop(Voice voice);
    /// Adds the next frames of every voice to `stream`, two samples a frame, and frees the channels of those that end.
    void MixInto(std::span<std::int16_t> stream);

private:
    struct Channel {
        Voice voice = 0;
        std::shared_ptr<const Sound> sound;
        std::size_t frame = 0;
        int level = 0;
        bool loops = false;
    };

    std::mutex channelsInUse;
    std::array<Channel, ChannelCount> channels;
};

}  // namespace Engine

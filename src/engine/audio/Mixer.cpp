/*
 * Adds the playing voices into a stream that already holds sound. A channel whose voice is zero is
 * free: `Play` fills the first such channel, `MixInto` moves it on frame by frame, and `Stop` or
 * the sound's end clears it, which also gives up its share of the samples. One mutex guards the
 * channels, since they are started and mixed on different threads.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <limits>

namespace Engine {
namespace {

constexpr std::size_t Stereo = 2;

std::int16_t Saturated(int sample) {
    return static_cast<std::int16_t>(std::clamp(sample, int{std::numeric_limits<std::int16_t>::min()},
                                                int{std::numeric_limits<std::int16_t>::max()}));
}

}  // namespace

int Mixer::FoldSides(std::span<std::int16_t> interleaved) {
    const auto frames = interleaved.size() / Stereo;
    for (std::size_t frame = 0; frame < frames; ++frame) {
        if (interleaved[Stereo * frame] != interleaved[Stereo * frame + 1]) return 2;
    }
    // Runs only after every frame has matched. Going forwards, a write never lands on a frame
    // still to be read.
    for (std::size_t frame = 0; frame < frames; ++frame) interleaved[frame] = interleaved[Stereo * frame];
    return 1;
}

bool Mixer::Play(Voice voice, std::shared_ptr<const Sound> sound, int level, std::size_t from, bool loops) {
    // An empty sound that loops would make `MixInto` read a frame that does not exist.
    if (voice == 0 || !sound || sound->frames == 0) return false;
    const std::lock_guard lock(channelsInUse);
    const auto free = std::ranges::find(channels, 0, &Channel::voice);
    if (free == channels.end()) return false;
    // `MixInto` tests for the end by equality, so the position must not start beyond it.
    const std::size_t frame = std::min(from, sound->frames);
    *free = {voice, std::move(sound), frame, std::clamp(level, 0, FullLevel), loops};
    return true;
}

void Mixer::Stop(Voice voice) {
    if (voice == 0) return;
    const std::lock_guard lock(channelsInUse);
    if (const auto channel = std::ranges::find(channels, voice, &Channel::voice); channel != channels.end()) {
        *channel = {};
    }
}

void Mixer::MixInto(std::span<std::int16_t> stream) {
    const std::size_t frames = stream.size() / Stereo;
    const std::lock_guard lock(channelsInUse);
    for (auto& channel : channels) {
        if (channel.voice == 0) continue;
        const Sound& sound = *channel.sound;
        const auto sides = static_cast<std::size_t>(sound.sides);
        for (std::size_t out = 0; out < frames; ++out) {
            if (channel.frame == sound.frames) {
                if (!channel.loops) break;
                channel.frame = 0;
            }
            for (std::size_t side = 0; side < Stereo; ++side) {
                // With two sides, frame 5 reads samples 10 and 11; with one, it reads sample 5
                // twice.
                const int sample = sound.samples[sides * channel.frame + side % sides];
                auto& mixed = stream[Stereo * out + side];
                // Limited after each voice: 30000 plus 10000 gives 32767 instead of wrapping to a
                // negative number.
                mixed = Saturated(mixed + sample * channel.level / FullLevel);
            }
            ++channel.frame;
        }
        if (channel.frame == sound.frames && !channel.loops) channel = {};
    }
}

}  // namespace Engine

// The mixer as the sound device drives it, from a thread of its own. This test also runs under ThreadSanitizer.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include "engine/audio/Mixer.h"

namespace Engine {
namespace {

TEST(MixerThreadsTest, VoicesStartAndStopWhileAnotherThreadMixesThem) {
    Mixer mixer;
    const std::shared_ptr<std::int16_t[]> samples(new std::int16_t[64]);
    // Every sample is nonzero, so a voice that still sounds shows up in the mixed stream.
    std::fill_n(samples.get(), 64, std::int16_t{100});
    const auto sound = std::make_shared<const Mixer::Sound>(Mixer::Sound{samples, 64, 1});

    std::atomic<bool> done = false;
    std::thread device([&] {
        std::vector<std::int16_t> stream(32);
        while (!done) mixer.MixInto(stream);
    });
    std::vector<Mixer::Voice> playing;
    for (Mixer::Voice voice = 1; voice <= 2000; ++voice) {
        if (mixer.Play(voice, sound, Mixer::FullLevel, 0, voice % 3 == 0)) playing.push_back(voice);
        // Stops the oldest voice once a ninth plays, so starts and stops keep alternating while
        // the device thread mixes.
        if (playing.size() > 8) {
            mixer.Stop(playing.front());
            playing.erase(playing.begin());
        }
    }
    for (const auto voice : playing) mixer.Stop(voice);
    // Must come before the join, as the device thread loops until it sees the flag.
    done = true;
    device.join();

    // Starts out as zeros, and with each started voice stopped, mixing must leave it so.
    std::vector<std::int16_t> stream(32);
    mixer.MixInto(stream);
    EXPECT_EQ(std::ranges::count(stream, 0), std::ssize(stream)) << "a voice sounds on after it was stopped";
}

}  // namespace
}  // namespace Engine

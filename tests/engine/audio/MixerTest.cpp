/*
 * Mixes short sounds into a stereo buffer and compares single samples, with no audio device
 * involved. Sounds are first folded to one side where both are equal, and the mixer has to play
 * both layouts into interleaved left and right. Voices carry numbers chosen by the caller, and
 * each takes one of a fixed number of channels.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio/Mixer.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

std::shared_ptr<const Mixer::Sound> SoundOf(std::vector<std::int16_t> interleaved) {
    // FoldSides packs the samples in place but leaves the vector's size, so the frames below are
    // still half of it and only the first frames * sides samples count.
    const int sides = Mixer::FoldSides(interleaved);
    const std::size_t frames = interleaved.size() / 2;
    const std::shared_ptr<std::int16_t[]> samples(new std::int16_t[frames * sides]);
    std::copy_n(interleaved.begin(), frames * sides, samples.get());
    return std::make_shared<const Mixer::Sound>(Mixer::Sound{samples, frames, sides});
}

TEST(MixerTest, KeepsOneSideOfASoundWhoseSidesAreTheSame) {
    // The lone 9 is half a frame and is ignored.
    std::vector<std::int16_t> same{5, 5, -7, -7, 9};
    EXPECT_EQ(Mixer::FoldSides(same), 1);
    EXPECT_THAT(std::span(same).first(2), ElementsAre(5, -7));
    std::vector<std::int16_t> apart{5, 5, -7, 7};
    EXPECT_EQ(Mixer::FoldSides(apart), 2);
    EXPECT_THAT(apart, ElementsAre(5, 5, -7, 7));
}

TEST(MixerTest, AddsEachVoiceAtItsLevelToBothSidesAndSaturates) {
    Mixer mixer;
    ASSERT_TRUE(mixer.Play(1, SoundOf({1000, 1000, -2000, -2000, 30000, 30000}), Mixer::FullLevel / 2, 0, false));
    ASSERT_TRUE(mixer.Play(2, SoundOf({100, -100, 200, -200, 30000, -30000}), Mixer::FullLevel, 0, false));
    std::vector<std::int16_t> stream{10, 10, 10, 10, 10, 10, 10, 10};
    mixer.MixInto(stream);
    // The first frame is 10 + 500 + 100 on the left and 10 + 500 - 100 on the right. In the third,
    // 10 + 15000 + 30000 exceeds 16 bits and is held at 32767. The fourth lies beyond both sounds
    // and keeps what was there.
    EXPECT_THAT(stream, ElementsAre(610, 410, -790, -1190, 32767, -14990, 10, 10));
}

TEST(MixerTest, AVoiceEndsFreesItsChannelOrLoopsFromWhereItStarted) {
    Mixer mixer;
    const auto ramp = SoundOf({1, 1, 2, 2, 3, 3});
    ASSERT_TRUE(mixer.Play(1, ramp, Mixer::FullLevel, 1, true));
    ASSERT_TRUE(mixer.Play(2, ramp, Mixer::FullLevel, 1, false));
    mixer.Stop(0);  // Names no voice.
    std::vector<std::int16_t> stream(10);
    mixer.MixInto(stream);
    // Both voices begin at frame 1 and add up to 4 and 6. Then the second ends, while the first
    // wraps to frame 0, not to the frame it began at.
    EXPECT_THAT(stream, ElementsAreArray<std::int16_t>({4, 4, 6, 6, 1, 1, 2, 2, 3, 3}));

    // Every channel but the looping voice's is free again, until it is stopped.
    int played = 0;
    while (mixer.Play(10 + played, ramp, Mixer::FullLevel, 0, false)) ++played;
    EXPECT_EQ(played, Mixer::ChannelCount - 1);
    mixer.Stop(1);
    // Starting at frame 3 of 3 is allowed for a loop, and the voice takes the last channel.
    EXPECT_TRUE(mixer.Play(99, ramp, Mixer::FullLevel, 3, true)) << "from its end, it loops";
    EXPECT_FALSE(mixer.Play(100, ramp, Mixer::FullLevel, 0, false));
}

}  // namespace
}  // namespace Engine

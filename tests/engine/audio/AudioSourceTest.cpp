/*
 * Plays clips through an AudioSource without any device, then through an AudioDevice on SDL's
 * dummy driver. Without a device a source still keeps time, so game code that waits for a sound to
 * end works on a silent machine. The device hands out voices as numbers, with 0 for a refusal.
 */
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

class AudioSourceTest : public EngineTest {
protected:
    AudioSource& source = SceneObject::Create("Source").Add<AudioSource>();
    AudioClip music = AudioClip::Find("music/theme");
    AudioClip word = AudioClip::Find("word/English/man/one.ogg");
};

TEST_F(AudioSourceTest, WithNoDeviceItPlaysByTheUnscaledClock) {
    EXPECT_GT(music.Length(), 60);
    Time::SetScale(0);
    source.clip = music;
    source.time = music.Length() - 1;
    source.PlayDelayed(0.5F);
    // One second of music is left and the start is delayed by half a second, so it ends at 1.5 s
    // although game time stands still.
    Advance(1.4F);
    EXPECT_TRUE(source.IsPlaying());
    Advance(0.2F);
    EXPECT_FALSE(source.IsPlaying());

    source.loop = true;
    source.Play();
    Advance(2);
    EXPECT_TRUE(source.IsPlaying());
    source.Owner().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, AMissingClipIsNamed) {
    EXPECT_THAT([] { AudioClip::Find("effect/nothing"); },
                testing::ThrowsMessage<std::exception>(testing::HasSubstr("effect/nothing")));
}

TEST_F(AudioSourceTest, ADeviceFreesTheChannelOfAStoppedVoiceAndStreamsMusicBesideThem) {
    // Set before the device is made, since SDL reads the variable when it opens audio.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    AudioDevice device;
    ASSERT_EQ(AudioDevice::Current(), &device);

    std::vector<AudioDevice::Voice> voices;
    while (const auto voice = device.Play(word, 1, 0.1F, true)) voices.push_back(voice);
    ASSERT_FALSE(voices.empty());
    // Music still plays when every channel for short sounds is taken.
    EXPECT_NE(device.Play(music, 1, 30, true), 0);

    device.Stop(voices.front());
    EXPECT_NE(device.Play(word, 1, 0, true), 0);
    device.Stop(voices.front());  // Its channel is another voice's now.
    // A refusal proves that the stale number stopped nothing; otherwise a channel would be free.
    EXPECT_EQ(device.Play(word, 1, 0, true), 0);
}

}  // namespace
}  // namespace Engine

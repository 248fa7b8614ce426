/*
 * Tests music and sound effects against the loading of their tables, the player's settings and the
 * pool of audio sources. Music asked for too early starts once its table is there, whereas an
 * early effect is dropped. Sources in use are listed in Audios() and leave that list when they are
 * stopped or swept.
 */
#include "app/service/SoundSources.h"
#include "engine/core/Time.h"
#include "support/AppServicesTest.h"

namespace Main {
namespace {

class SoundSystemTest : public AppServicesTest {
protected:
    SoundSystemTest() { StartServices(); }

    static ISoundSystem& Sound() { return *GetSystem<ISoundSystem>(); }
    static const auto& Audios() { return SoundSources::Instance().Audios(); }
    static AudioSource& Music() { return SoundSources::Instance().BGMSource(); }
};

TEST_F(SoundSystemTest, MusicWaitsForItsTableAndObeysTheSetting) {
    Sound().SetBGM(true);
    Step(LoadFrames);
    EXPECT_TRUE(Music().IsPlaying() && Music().loop);
    EXPECT_EQ(Music().clip.Key(), "music/theme");

    GetModel<ISettingsInfo>()->IsMusicOn().Set(false);
    Sound().SetBGM(true);
    EXPECT_FALSE(Music().IsPlaying());
}

TEST_F(SoundSystemTest, MusicThatIsSwitchedOffWhileItWaitsDoesNotStart) {
    Sound().SetBGM(true);
    // Withdraws the request that is still waiting for the table.
    Sound().SetBGM(false);
    Step(LoadFrames);
    EXPECT_FALSE(Music().IsPlaying());
}

TEST_F(SoundSystemTest, NoSourceIsTakenBeforeTheTablesArriveOrWhileSoundIsOff) {
    // Not made up for later: the list is still empty after the tables have loaded.
    Sound().PlaySoundEffect(ESoundType::UI);
    Step(LoadFrames);
    GetModel<ISettingsInfo>()->IsSoundOn().Set(false);
    Sound().PlaySoundEffect(ESoundType::UI);
    Sound().PlaySoundEffect(EWordSoundType::Red);
    EXPECT_TRUE(Audios().empty());
}

TEST_F(SoundSystemTest, SourcesGoBackToThePoolWhenStoppedOrSweptOnScaledTime) {
    Step(LoadFrames);
    Sound().PlaySoundEffect(ESoundType::AwardRibbon, 0, 0.5F);
    Sound().PlaySoundEffect(ESoundType::UI);
    Sound().PlaySoundEffect(ESoundType::AwardRibbon, 0, 0, true);
    // Kept to recognise this very object when the pool hands it out again.
    const Ref<AudioInfo> looping = Audios().back();
    Sound().ClearSoundEffect();
    EXPECT_EQ(Audios().size(), 3U);
    // Stops both sources of this type, the looping one included, and leaves the UI sound.
    Sound().StopSoundEffect(ESoundType::AwardRibbon);
    ASSERT_EQ(Audios().size(), 1U);
    EXPECT_EQ(Audios().front()->soundType, "UI");

    // With time at a standstill two seconds sweep nothing away.
    Time::SetScale(0);
    Advance(2);
    EXPECT_EQ(Audios().size(), 1U);
    Time::SetScale(1);
    Advance(1.1F);
    EXPECT_TRUE(Audios().empty());

    Sound().PlaySoundEffect(ESoundType::DealCard);
    EXPECT_EQ(Audios().front(), looping);
    // The reused source last played in a loop, so the flag has to be reset.
    EXPECT_TRUE(looping->audioSource.IsPlaying() && !looping->audioSource.loop);
}

}  // namespace
}  // namespace Main

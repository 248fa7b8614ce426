/*
 * Plays effects, spoken words and background music by looking up a clip and its volume in two
 * tables and handing them to the sources of `SoundSources`. `OnInit` starts loading both tables in
 * the background, so the playing methods test the table they need before they use it. Effects and
 * words read the sound setting at each call. Music goes through `wantsMusic`, which carries the
 * latest request across the wait in `StartMusic`.
 */
#include "app/service/SoundSystemImpl.h"

#include <nlohmann/json.hpp>

#include "app/service/IResourcesSystem.h"
#include "app/service/SoundSources.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/EnumNames.h"
#include "progress/model/ISettingsInfo.h"
#include "rules/round/IRoundSystem.h"
#include "rules/unit/IUnitSystem.h"
#include "services/platform/IPlatformUtility.h"

namespace Main {
namespace {

// The enumerator's number is the row's index, so the rows of a table have to stand in the order of
// its enum.
const auto& RowOf(const auto& table, ScopedEnum auto soundType) {
    return table.soundItems.at(static_cast<std::size_t>(soundType));
}

void Play(std::string soundType, AudioClip clip, float volume, float startTime, float delay, bool loop) {
    AudioInfo& audio = SoundSources::Instance().GetSoundSource();
    // `StopSoundEffect` passes the same enumerator name to `StopSound`, so the label has to stay
    // exactly what `EnumName` gives.
    audio.soundType = std::move(soundType);
    AudioSource& source = audio.audioSource;
    source.clip = clip;
    source.volume = volume;
    source.time = startTime;
    source.loop = loop;
    source.PlayDelayed(delay);
}

}  // namespace

void SoundSystemImpl::OnInit() {
    settingsInfo = GetModel<ISettingsInfo>();
    LoadConfigs().Forget();
}

Task<> SoundSystemImpl::LoadConfigs() {
    config =
        co_await GetSystem<IResourcesSystem>()->LoadResourceAsync<SoundConfig>("SoundConfig", EResourceGroup::Config);
    // The one sound that comes unasked, so that a table at rest has nothing to load.
    if (auto* device = AudioDevice::Current()) device->Prepare(RowOf(*config, ESoundType::SeaWave).clip);
    // The words come second, so effects can already play while the word table is still on its way.
    co_await LoadWords(GetUtility<IPlatformUtility>()->PlatformLanguage());
}

Task<> SoundSystemImpl::LoadWords(ELocalization localization) {
    const auto key = fmt::format("WordSoundConfig_{}", localization);
    // The member changes only when the load completes, so after a change of language the words of
    // the old table go on playing until then.
    wordSoundConfig =
        co_await GetSystem<IResourcesSystem>()->LoadResourceAsync<WordSoundConfig>(key, EResourceGroup::Config);
}

void SoundSystemImpl::ChangeLocalization(ELocalization localization) {
    LoadWords(localization).Forget();
}

void SoundSystemImpl::SetBGM(bool isOn) {
    // The music setting is read here and not watched, so a change of it takes effect with the next
    // call.
    wantsMusic = isOn && settingsInfo->IsMusicOn().Get();
    if (wantsMusic) {
        StartMusic().Forget();
    } else {
        SoundSources::Instance().BGMSource().Stop();
    }
}

Task<> SoundSystemImpl::StartMusic() {
    // A clip on the source shows that music has started before and that the table is there, so
    // only the first start waits.
    if (!SoundSources::Instance().BGMSource().clip) co_await GetSystem<IResourcesSystem>()->WaitResourceLoaded();
    if (!wantsMusic || !config) co_return;  // Switched off during the wait, or the table failed to load.

    const SoundItem& music = RowOf(*config, ESoundType::BGM);
    AudioSource& source = SoundSources::Instance().BGMSource();
    source.clip = music.clip;
    source.volume = music.volume;
    source.Play();
}

void SoundSystemImpl::PlaySoundEffect(ESoundType soundType, float startTime, float delay, bool loop) {
    // The setting holds back new sounds only; one that is already playing runs on.
    if (!settingsInfo->IsSoundOn().Get() || !config) return;
    const SoundItem& effect = RowOf(*config, soundType);
    Play(EnumName(soundType), effect.clip, effect.volume, startTime, delay, loop);
}

void SoundSystemImpl::PlaySoundEffect(EWordSoundType soundType, float startTime, float delay, bool loop) {
    if (!settingsInfo->IsSoundOn().Get() || !wordSoundConfig) return;
    const EUnit speaker = GetSystem<IRoundSystem>()->Main().CurrentUnit();
    // The word is spoken in the voice of the seat whose turn it is. A gender other than `Man`
    // takes the woman's clip.
    const bool isMan = GetSystem<IUnitSystem>()->GetUnitGender(speaker) == EGender::Man;
    const WordSoundItem& word = RowOf(*wordSoundConfig, soundType);
    Play(EnumName(soundType), isMan ? word.manClip : word.womanClip, word.volume, startTime, delay, loop);
}

void SoundSystemImpl::StopSoundEffect(ESoundType soundType) {
    SoundSources::Instance().StopSound(EnumName(soundType));
}

void SoundSystemImpl::ClearSoundEffect() {
    SoundSources::Instance().TryClearAllSounds();
}

}  // namespace Main

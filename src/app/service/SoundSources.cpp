/*
 * Lends audio sources from a pool and takes them back. GetSoundSource lists each source in audios,
 * and both StopSound and the regular sweep in Update return them through ClearSounds, differing
 * only in the test they pass.
 */
#include "app/service/SoundSources.h"

#include "SimpleFramework/common/SceneObjectPool.h"
#include "engine/core/Time.h"

namespace Main {
namespace {

const Template SoundClipTemplate{"SoundClip", [](Builder clip) { clip.Add<AudioInfo>(clip.Add<AudioSource>()); }};

}  // namespace

void SoundSources::Init() {
    bgmSource = Owner().CreateChild("BGM").Add<AudioSource>();
    bgmSource->loop = true;
}

void SoundSources::Update() {
    audioClearCountDown -= Time::Delta();
    if (audioClearCountDown > 0) return;
    // Restarts from the full interval, so a long frame causes one sweep, not several.
    audioClearCountDown = SweepSeconds;
    TryClearAllSounds();
}

AudioInfo& SoundSources::GetSoundSource() {
    SceneObject& copy = SceneObjectPool::Instance().Spawn(SoundClipTemplate);
    copy.SetParent(&Owner());
    return *audios.emplace_back(copy.Get<AudioInfo>());
}

void SoundSources::StopSound(std::string_view soundType) {
    ClearSounds([&](const AudioInfo& audio) { return audio.soundType == soundType; });
}

void SoundSources::TryClearAllSounds() {
    ClearSounds([](const AudioInfo& audio) { return !audio.audioSource.IsPlaying(); });
}

void SoundSources::ClearSounds(const std::function<bool(const AudioInfo&)>& isDone) {
    // Walks from the newest to the oldest. erase returns the place after the removed entry, and
    // the next decrement steps to the one before it, so none is skipped.
    for (auto audio = audios.end(); audio != audios.begin();) {
        if (!isDone(**--audio)) continue;
        ClearSound(**audio);
        audio = audios.erase(audio);
    }
}

void SoundSources::ClearSound(AudioInfo& audio) {
    // The source will be reused, and must not carry looping over to its next sound.
    audio.audioSource.loop = false;
    audio.audioSource.Stop();
    SceneObjectPool::Instance().Unspawn(audio.Owner());
}

}  // namespace Main

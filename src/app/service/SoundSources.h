// The audio sources of the application root: one for the music, and a pool for effects and words.
#pragma once

#include <string>
#include <vector>

#include "SimpleFramework/common/ComponentSingleton.h"
#include "engine/audio/AudioSource.h"

namespace Main {

/// On each pooled source.
class AudioInfo final : public Component {
public:
    explicit AudioInfo(AudioSource& audioSource) : audioSource(audioSource) {}

    /// The member name of the sound that it is playing.
    std::string soundType;
    AudioSource& audioSource;
};

class SoundSources final : public ComponentSingleton<SoundSources> {
public:
    /// It loops.
    AudioSource& BGMSource() const { return *bgmSource; }

    /// A source from the pool, which is in use until it is stopped, or has finished and is swept.
    AudioInfo& GetSoundSource();
    /// Returns every source of that sound to the pool, playing or not.
    void StopSound(std::string_view soundType);
    /// Returns every finished source to the pool. This also happens once a second of scaled time.
    void TryClearAllSounds();

    /// The sources in use, oldest first.
    const std::vector<Ref<AudioInfo>>& Audios() const { return audios; }

private:
    static constexpr float SweepSeconds = 1;

    void Init() override;
    void Update() override;
    void ClearSounds(const std::function<bool(const AudioInfo&)>& isDone);
    static void ClearSound(AudioInfo& audio);

    Ref<AudioSource> bgmSource;
    std::vector<Ref<AudioInfo>> audios;
    float audioClearCountDown = SweepSeconds;
};

}  // namespace Main

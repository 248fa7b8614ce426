#pragma once

#include <future>
#include <map>
#include <memory>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"

struct _Mix_Music;

namespace Engine {

/// Sound that goes nowhere is still decoded and mixed.
enum class EAudioOutput { Speakers, Nowhere };

/// The sound output. A program that wants to be heard keeps one for as long as it runs; without one, or when the
/// machine has no sound device, audio sources play in silence.
class AudioDevice {
public:
    /// Names one playing of a clip; zero names none.
    using Voice = Mixer::Voice;

    explicit AudioDevice(EAudioOutput output = EAudioOutput::Speakers);
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

    /// The open device, or null.
    static AudioDevice* Current();

    /// Whether `Play` would not have to wait for the clip to be decoded. Asking starts that, on another thread.
    bool Prepare(AudioClip clip);
    /// Plays `clip` from `time` seconds in. Short clips are decoded once and mixed; a long one is streamed, in place of
    /// any other long one. Gives zero when every channel is busy.
    Voice Play(AudioClip clip, float volume, float time, bool loop);
    /// Does nothing when the voice has ended.
    void Stop(Voice voice);

private:
    using Decoded = std::shared_future<std::shared_ptr<const Mixer::Sound>>;

    /// Gives null for a clip that cannot be decoded.
    const Decoded& Decoding(AudioClip clip);
    Voice Stream(AudioClip clip, int level, float time, bool loop);
    Voice Mix(AudioClip clip, int level, float time, bool loop);

    std::map<std::string_view, Decoded> decoded;
    /// Mixes the short clips after the music, which SDL_mixer streams.
    Mixer mixer;
    _Mix_Music* music = nullptr;
    Voice musicVoice = 0;
    Voice lastVoice = 0;
};

}  // namespace Engine

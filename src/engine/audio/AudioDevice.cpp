/*
 * Opens the sound device through SDL_mixer and plays clips in two ways. Long ones stream as
 * SDL_mixer's music, one at a time; the others are decoded in the background, kept by key and
 * mixed over the music. Both take their voice numbers from one counter, so `Stop` can tell them
 * apart by the number alone. If opening fails, the object never becomes current and its destructor
 * skips the shutdown.
 */
#include "engine/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/platform/QuietStderr.h"

namespace Engine {
namespace {

constexpr int SampleRate = 44100;
constexpr int Stereo = 2;
// `Play` works out one level for both ways of playing, so the two scales must agree.
static_assert(Mixer::FullLevel == MIX_MAX_VOLUME);
constexpr int BufferFrames = 1024;
// At this length a stereo clip takes about 3.5 MB: 20 seconds of 44100 frames, 4 bytes each.
constexpr float LongestDecodedSeconds = 20;
constexpr int ForEver = -1;

AudioDevice* current = nullptr;

void ReportUnplayable(AudioClip clip) {
    Debug::LogError(fmt::format("Cannot play the sound \"{}\": {}", clip.Key(), SDL_GetError()));
}

bool IsStreamed(AudioClip clip) {
    return clip.Length() > LongestDecodedSeconds;
}

/// Decodes a short clip at the device's rate. One whose sides are the same is kept once: its buffer shrinks where it
/// lies, so that no second copy is ever made.
std::shared_ptr<const Mixer::Sound> Decode(AudioClip clip) {
    Mix_Chunk* chunk = Mix_LoadWAV(clip.File().c_str());
    if (!chunk) {
        ReportUnplayable(clip);
        return nullptr;
    }
    auto* samples = reinterpret_cast<std::int16_t*>(chunk->abuf);
    // The length is in bytes, 4 to a frame: 176400 bytes are 44100 frames, or one second.
    const std::size_t frames = chunk->alen / (Stereo * sizeof(std::int16_t));
    const int sides = Mixer::FoldSides({samples, frames * Stereo});
    chunk->abuf = nullptr;  // SDL_mixer allocated it with SDL_malloc, and it is ours now.
    Mix_FreeChunk(chunk);
    // If the reallocation fails, the old block is still valid and the sound merely keeps the
    // larger buffer.
    if (auto* shrunk = sides == 1 && frames > 0 ? SDL_realloc(samples, frames * sizeof(std::int16_t)) : nullptr) {
        samples = static_cast<std::int16_t*>(shrunk);
    }
    return std::make_shared<const Mixer::Sound>(Mixer::Sound{
        {samples, [](const std::int16_t* buffer) { SDL_free(const_cast<std::int16_t*>(buffer)); }}, frames, sides});
}

void SDLCALL MixShortClips(void* mixer, Uint8* stream, int bytes) {
    static_cast<Mixer*>(mixer)->MixInto(
        {reinterpret_cast<std::int16_t*>(stream), static_cast<std::size_t>(bytes) / sizeof(std::int16_t)});
}

}  // namespace

AudioDevice::AudioDevice(EAudioOutput output) {
    if (output == EAudioOutput::Nowhere) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const QuietStderr quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return;
    }
    // The last zero allows no change of format, so the callback can count on 16-bit stereo at this
    // rate.
    if (Mix_OpenAudioDevice(SampleRate, AUDIO_S16SYS, Stereo, BufferFrames, nullptr, 0) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_Init(MIX_INIT_OGG);  // Or whichever threads come first would do it, with no lock.
    // SDL_mixer streams the music alone, and the short clips are mixed over it.
    Mix_AllocateChannels(0);
    // The callback keeps a raw pointer to the member and runs on the audio thread, so the
    // destructor has to close the audio before the mixer goes.
    Mix_SetPostMix(MixShortClips, &mixer);
    current = this;
}

AudioDevice::~AudioDevice() {
    if (current != this) {
        return;
    }
    current = nullptr;
    Mix_FreeMusic(music);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioDevice* AudioDevice::Current() {
    return current;
}

bool AudioDevice::Prepare(AudioClip clip) {
    // Waiting for zero seconds only polls. A failed decoding counts as ready too, so a caller does
    // not wait for it for ever.
    return IsStreamed(clip) || Decoding(clip).wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

AudioDevice::Voice AudioDevice::Play(AudioClip clip, float volume, float time, bool loop) {
    const int level = static_cast<int>(std::clamp(volume, 0.F, 1.F) * MIX_MAX_VOLUME);
    return IsStreamed(clip) ? Stream(clip, level, time, loop) : Mix(clip, level, time, loop);
}

void AudioDevice::Stop(Voice voice) {
    if (voice == 0) {
        return;
    }
    // Once another long clip has replaced it, an older music voice goes to the mixer, which has no
    // such channel and does nothing.
    if (voice == musicVoice) {
        Mix_HaltMusic();
    } else {
        mixer.Stop(voice);
    }
}

const AudioDevice::Decoded& AudioDevice::Decoding(AudioClip clip) {
    auto& decoding = decoded[clip.Key()];
    // Each clip is decoded once, and a failure is kept as well. The map's keys are views into the
    // clips' entries, which outlive it.
    if (!decoding.valid()) decoding = std::async(std::launch::async, Decode, clip);
    return decoding;
}

AudioDevice::Voice AudioDevice::Stream(AudioClip clip, int level, float time, bool loop) {
    // Freeing the old music also stops it, so a clip that then fails to load leaves no music
    // playing.
    Mix_FreeMusic(music);
    music = Mix_LoadMUS(clip.File().c_str());
    Mix_VolumeMusic(level);
    if (!music || Mix_FadeInMusicPos(music, loop ? ForEver : 1, 0, time) != 0) {
        ReportUnplayable(clip);
        return 0;
    }
    return musicVoice = ++lastVoice;
}

AudioDevice::Voice AudioDevice::Mix(AudioClip clip, int level, float time, bool loop) {
    const auto from = static_cast<std::size_t>(std::max(time, 0.F) * SampleRate);
    // Waits here if the decoding is unfinished. The counter moves on only when the mixer accepts
    // the voice.
    return mixer.Play(lastVoice + 1, Decoding(clip).get(), level, from, loop) ? ++lastVoice : 0;
}

}  // namespace Engine

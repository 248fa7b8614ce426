#include "engine/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/format.h>

#include <algorithm>
#include <span>

#include "engine/core/Debug.h"
#include "engine/platform/QuietStderr.h"

namespace Engine {
namespace {

constexpr int SampleRate = 44100;
constexpr int Stereo = 2;
constexpr std::size_t BytesPerFrame = Stereo * sizeof(std::int16_t);
constexpr int BufferFrames = 1024;
constexpr float LongestDecodedSeconds = 20;
constexpr int ForEver = -1;

AudioDevice* current = nullptr;

void ReportUnplayable(AudioClip clip) {
    Debug::LogError(fmt::format("Cannot play the sound \"{}\": {}", clip.Key(), SDL_GetError()));
}

bool IsStreamed(AudioClip clip) {
    return clip.Length() > LongestDecodedSeconds;
}

Mix_Chunk* Decode(AudioClip clip) {
    Mix_Chunk* chunk = Mix_LoadWAV(clip.File().c_str());
    if (!chunk) ReportUnplayable(clip);
    return chunk;
}

}  // namespace

AudioDevice::AudioDevice(EAudioOutput output) {
    if (output == EAudioOutput::Nowhere) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const QuietStderr quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return;
    }
    if (Mix_OpenAudioDevice(SampleRate, AUDIO_S16SYS, Stereo, BufferFrames, nullptr, 0) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_Init(MIX_INIT_OGG);  // Or whichever threads come first would do it, with no lock.
    Mix_AllocateChannels(ChannelCount);
    current = this;
}

AudioDevice::~AudioDevice() {
    if (current != this) {
        return;
    }
    current = nullptr;
    Mix_FreeMusic(music);
    for (const auto& channel : channels) {
        Mix_FreeChunk(channel.chunk);
    }
    for (const auto& [key, chunk] : decoded) {
        Mix_FreeChunk(chunk.get());
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioDevice* AudioDevice::Current() {
    return current;
}

bool AudioDevice::Prepare(AudioClip clip) {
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
    if (voice == musicVoice) {
        Mix_HaltMusic();
    } else if (const auto channel = std::ranges::find(channels, voice, &Channel::voice); channel != channels.end()) {
        Mix_HaltChannel(static_cast<int>(channel - channels.begin()));
    }
}

const std::shared_future<Mix_Chunk*>& AudioDevice::Decoding(AudioClip clip) {
    auto& decoding = decoded[clip.Key()];
    if (!decoding.valid()) decoding = std::async(std::launch::async, Decode, clip);
    return decoding;
}

AudioDevice::Voice AudioDevice::Stream(AudioClip clip, int level, float time, bool loop) {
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
    const Mix_Chunk* whole = Decoding(clip).get();
    const int index = Mix_GroupAvailable(-1);
    if (!whole || index < 0) {
        return 0;
    }

    auto& channel = channels[index];
    Mix_FreeChunk(channel.chunk);
    std::span samples(whole->abuf, whole->alen);
    const auto start = std::min(static_cast<std::size_t>(time * SampleRate) * BytesPerFrame, samples.size());
    if (loop && start > 0) {
        channel.samples.resize(samples.size());
        std::rotate_copy(samples.data(), samples.data() + start, samples.data() + samples.size(),
                         channel.samples.data());
        samples = channel.samples;
    } else {
        samples = samples.subspan(start);
    }
    channel.chunk = Mix_QuickLoad_RAW(samples.data(), samples.size());
    Mix_Volume(index, level);
    return channel.voice = Mix_PlayChannel(index, channel.chunk, loop ? ForEver : 0) < 0 ? 0 : ++lastVoice;
}

}  // namespace Engine

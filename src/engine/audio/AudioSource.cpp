#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <limits>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Time.h"

namespace Engine {
namespace {

double Now() {
    return Time::Elapsed(EClock::Unscaled);
}

}  // namespace

void AudioSource::PlayDelayed(float delay) {
    Stop();
    if (!clip) return;
    state = State::Waiting;
    startsAt = Now() + delay;
    if (delay <= 0) StartVoice();
}

void AudioSource::Stop() {
    // A clip that the clock has seen out may have its last moments still in the mixer; they are left to sound.
    if (auto* device = AudioDevice::Current(); device && IsPlaying()) device->Stop(voice);
    voice = 0;
    state = State::Stopped;
}

bool AudioSource::IsPlaying() const {
    return state == State::Waiting || (state == State::Sounding && Now() < endsAt);
}

void AudioSource::Update() {
    if (state == State::Waiting && Now() >= startsAt) StartVoice();
}

void AudioSource::StartVoice() {
    auto* device = clip ? AudioDevice::Current() : nullptr;
    if (device && !device->Prepare(clip)) return;  // The first time, a sound starts a frame late.

    const float from = std::clamp(time, 0.F, clip.Length());
    state = State::Sounding;
    endsAt = loop ? std::numeric_limits<double>::infinity() : Now() + clip.Length() - from;
    if (device) voice = device->Play(clip, volume, from, loop);
}

}  // namespace Engine

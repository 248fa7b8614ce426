#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Plays one clip at a time. It keeps unscaled time, so it goes on while the game is paused, and it behaves the same
/// with no sound device. Disabling or destroying it stops it.
class AudioSource : public Component {
public:
    /// What the next `Play` plays, and how.
    AudioClip clip;
    float volume = 1;
    bool loop = false;
    /// Seconds into the clip at which it starts.
    float time = 0;

    /// Starts the clip, over again if it is playing already.
    void Play() { PlayDelayed(0); }
    /// Starts the clip after `delay` seconds.
    void PlayDelayed(float delay);
    void Stop();
    /// True from `Play` or `PlayDelayed`, through the delay, until the clip ends or is stopped.
    bool IsPlaying() const;

protected:
    void Update() override;
    void OnDisable() override { Stop(); }

private:
    void StartVoice();

    enum class State { Stopped, Waiting, Sounding };

    State state = State::Stopped;
    double startsAt = 0;
    double endsAt = 0;
    int voice = 0;
};

}  // namespace Engine

#include "engine/animation/ClipPlayer.h"

#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"

namespace Engine {

void ClipPlayer::Begin(const Clip& clip) {
    clip.Sample(Owner(), 0);
    current = &clip;
    time = BeforeStart;
}

void ClipPlayer::OnEnable() {
    everyFrame = Runtime::Current().On(EPhase::Animation).Connect([this] { Debug::Guarded([this] { Advance(); }); });
}

void ClipPlayer::OnDisable() {
    everyFrame.Reset();
    Stop();
}

void ClipPlayer::Advance() {
    if (!current) return;
    const Clip& clip = *current;
    const float from = time;
    const float to = std::max(time, 0.F) + Time::Delta(clip.Clock());
    const bool ends = to >= clip.Length();
    const bool wraps = ends && clip.IsLooping() && clip.Length() > 0;
    const float shown = wraps ? std::fmod(to, clip.Length()) : to;

    // The player is up to date before the tree is touched, because an event may play or stop a clip.
    time = shown;
    if (ends && !wraps) Stop();
    clip.Sample(Owner(), shown);
    clip.RunEvents(Owner(), from, to);
    if (wraps && current == &clip && time == shown) clip.RunEvents(Owner(), BeforeStart, shown);
}

}  // namespace Engine

/*
 * Handles that share one TweenState, so a setting made through one copy shows in all of them.
 * Methods change that state and hand back a handle for chaining; on an empty handle they do
 * nothing. Sequence adds tweens as parts of its own state, with `lastAppended` remembering where a
 * joined tween has to start.
 */
#include "engine/animation/Tween.h"

#include "engine/animation/TweenState.h"

namespace Engine {
namespace {

using Detail::TweenState;

// The connection is stored in the state itself, so the callback needs no handle to stay connected.
void Listen(TweenState* state, Signal<> TweenState::* signal, Tween::Callback callback) {
    if (state && !state->killed) state->callbacks.push_back((state->*signal).Connect(std::move(callback)));
}

}  // namespace

Tween Tween::SetEase(EEase ease) const {
    if (state) state->ease = ease;
    return *this;
}

// Place reads the delay once, so a change after that does not move the tween within its sequence.
Tween Tween::SetDelay(float seconds) const {
    if (state) state->delay = seconds;
    return *this;
}

Tween Tween::SetLoops(int count, ELoop kind) const {
    if (!state) return *this;
    // Any negative count means endless, and 0 plays once.
    state->loops = count < 0 ? Forever : std::max(count, 1);
    state->loopKind = kind;
    return *this;
}

Tween Tween::SetId(std::string id) const {
    if (state) state->id = std::move(id);
    return *this;
}

Tween Tween::SetUnscaled(bool unscaled) const {
    if (state) state->clock = unscaled ? EClock::Unscaled : EClock::Scaled;
    return *this;
}

Tween Tween::SetLate() const {
    if (state) state->late = true;
    return *this;
}

Tween Tween::OnStart(Callback callback) const {
    Listen(state.get(), &TweenState::onStart, std::move(callback));
    return *this;
}

Tween Tween::OnUpdate(Callback callback) const {
    Listen(state.get(), &TweenState::onUpdate, std::move(callback));
    return *this;
}

Tween Tween::OnComplete(Callback callback) const {
    Listen(state.get(), &TweenState::onComplete, std::move(callback));
    return *this;
}

Tween Tween::OnKill(Callback callback) const {
    Listen(state.get(), &TweenState::onKill, std::move(callback));
    return *this;
}

void Tween::ClearOnComplete() const {
    if (state) state->onComplete.Clear();
}

void Tween::ClearOnKill() const {
    if (state) state->onKill.Clear();
}

// Only TweenPlayer acts on this flag, and it visits free tweens alone, so a part of a sequence
// plays on.
void Tween::Pause() const {
    if (state) state->paused = true;
}

void Tween::Play() const {
    if (state) state->paused = false;
}

void Tween::Restart() const {
    if (state && state->IsFree()) state->Rewind();
    Play();
}

void Tween::Kill(bool complete) const {
    if (state && state->IsFree()) state->Kill(complete);
}

bool Tween::IsActive() const {
    return state && !state->killed;
}

bool Tween::IsPlaying() const {
    return IsActive() && !state->paused;
}

float Tween::Duration() const {
    return state ? state->Length() : 0;
}

Task<> Tween::Completion() const {
    if (!IsActive()) return {};
    // Made on first demand and shared by later callers. A dead tween must not get here, as the
    // Kill that sets the result has already run.
    if (!state->ended) state->ended.emplace();
    return state->ended->Completion();
}

Sequence Sequence::Append(const Tween& tween) const {
    // Must come before the tween is placed, which moves the end. Appending 1 s to a sequence of 2
    // s starts it at 2 and makes the length 3; a Join after that also starts at 2.
    if (state) state->lastAppended = state->duration;
    return Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const {
    return state ? Insert(state->lastAppended, tween) : *this;
}

Sequence Sequence::Insert(float time, const Tween& tween) const {
    if (state) state->Place(time, tween.state);
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    // After 0.5 s appended to 2 s, a Join starts with the interval at 2, and an Append after it at
    // 2.5.
    if (state) state->lastAppended = std::exchange(state->duration, state->duration + seconds);
    return *this;
}

Sequence Sequence::AppendCallback(Callback callback) const {
    if (!state) return *this;
    state->lastAppended = state->duration;
    return InsertCallback(state->duration, std::move(callback));
}

Sequence Sequence::InsertCallback(float time, Callback callback) const {
    // A tween of no length completes as soon as the sequence reaches it. When the sequence rewinds
    // for another loop, it can complete and call again.
    return Insert(time, Tween(std::make_shared<TweenState>(nullptr, 0)).OnComplete(std::move(callback)));
}

Sequence Sequence::SetId(std::string id) const {
    Tween::SetId(std::move(id));
    return *this;
}

}  // namespace Engine

// Handles to running animations of values. `Tweens` makes them.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/animation/Ease.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"

namespace Engine {

namespace Detail {
class TweenState;
}

enum class ELoop { Restart, Yoyo };

/// A tween plays from when it is made, with or without a handle, and is killed when it completes or its target goes.
/// `co_await tween` ends either way. Every operation on an empty or dead tween does nothing.
class Tween {
public:
    using Callback = std::function<void()>;
    static constexpr int Forever = -1;

    Tween() = default;
    explicit Tween(std::shared_ptr<Detail::TweenState> state) : state(std::move(state)) {}

    // Settings, given before the tween starts or is placed into a sequence.
    Tween SetEase(EEase ease) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, ELoop kind = ELoop::Restart) const;
    Tween SetId(std::string id) const;
    /// Runs while the time scale is 0.
    Tween SetUnscaled(bool unscaled = true) const;
    /// Runs after the frame's late updates.
    Tween SetLate() const;

    // Each adds to the callbacks that are already there.
    Tween OnStart(Callback callback) const;
    Tween OnUpdate(Callback callback) const;
    Tween OnComplete(Callback callback) const;
    /// Also runs after a natural end, following the completion callbacks.
    Tween OnKill(Callback callback) const;
    void ClearOnComplete() const;
    void ClearOnKill() const;

    // These four do nothing to a tween that belongs to a sequence.
    void Pause() const;
    void Play() const;
    /// Plays from the beginning, delay included, with the start values that it read the first time.
    void Restart() const;
    /// Stops the tween where it stands or, with `complete`, at its end.
    void Kill(bool complete = false) const;
    void Complete() const { Kill(true); }

    /// Not yet killed.
    bool IsActive() const;
    bool IsPlaying() const;
    /// In seconds, with its loops and without its delay.
    float Duration() const;
    Task<> Completion() const;

protected:
    friend class Sequence;
    std::shared_ptr<Detail::TweenState> state;
};

/// Tweens on one timeline, linear unless told. A tween placed here belongs to the sequence: it runs on the sequence's
/// clock, is no longer reached by its own id or target, and ends with it. Those that start together apply in the
/// order in which they were placed.
class Sequence : public Tween {
public:
    using Tween::Tween;

    /// At the present end.
    Sequence Append(const Tween& tween) const;
    /// Together with what was appended last.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float time, const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Callback callback) const;
    Sequence InsertCallback(float time, Callback callback) const;

    /// As for any tween, but goes on as a sequence.
    Sequence SetId(std::string id) const;
};

}  // namespace Engine

// The inside of a tween, and the service that advances all of them. Only the tween sources include this.
#pragma once

#include <vector>

#include "engine/animation/Tweens.h"
#include "engine/core/Signal.h"

namespace Engine::Detail {

/// A plain tween has `begin`; a sequence has `parts`; a callback in a sequence has neither, and no length.
class TweenState : public std::enable_shared_from_this<TweenState> {
public:
    TweenState(const Object* target, float duration);

    float Length() const;
    bool HasLostTarget() const { return target && targetLife.expired(); }
    bool IsFree() const { return !killed && !nested; }

    void Place(float time, std::shared_ptr<TweenState> part);
    void Advance(float seconds);
    void Rewind();
    void Kill(bool complete);
    /// Lets go of the closures, which may hold handles to this very tween.
    void Release();

    const Object* const target;
    Tweens::Begin begin;
    float duration;
    float lastAppended = 0;

    EEase ease = EEase::Linear;
    float delay = 0;
    int loops = 1;
    ELoop loopKind = ELoop::Restart;
    std::string id;
    EClock clock = EClock::Scaled;
    bool late = false;

    bool paused = false;
    bool killed = false;
    Signal<> onStart;
    Signal<> onUpdate;
    Signal<> onComplete;
    Signal<> onKill;
    std::vector<Subscription> callbacks;
    std::optional<CompletionSource<>> ended;

private:
    struct Part {
        float start;
        std::shared_ptr<TweenState> tween;
    };
    static constexpr double NotReached = -1;

    void GoTo(double time);
    void ShowLoop(int index, float time);
    void ShowParts(float time);

    std::weak_ptr<const void> targetLife;
    Tweens::Apply apply;
    std::vector<Part> parts;  // By start time.
    bool nested = false;
    bool started = false;
    bool completed = false;
    double elapsed = 0;            // With the delay.
    double position = NotReached;  // Without it.
    int loop = 0;
};

class TweenPlayer : public Object {
public:
    TweenPlayer();
    ~TweenPlayer() override;

    /// Visits the tweens that belong to no sequence and were there when the call began.
    void ForEachFree(const std::function<void(TweenState&)>& visit);

    std::vector<std::shared_ptr<TweenState>> tweens;

private:
    void Advance(bool late);
    void Sweep();
};

}  // namespace Engine::Detail

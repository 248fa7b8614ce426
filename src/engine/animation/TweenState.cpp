/*
 * Runs tweens and the sequences built from them. TweenPlayer advances the free ones each frame;
 * Advance turns frame time into a position, GoTo works out loops and callbacks, and ShowLoop
 * applies the eased value. ShowParts passes the position on to nested tweens, which thus never
 * count time themselves. Killed tweens stay in the list until Sweep, after the late pass, so that
 * callbacks can kill freely during a walk.
 */
#include "engine/animation/TweenState.h"

#include <algorithm>
#include <limits>
#include <ranges>

#include "engine/core/Debug.h"
#include "engine/scene/Scene.h"

namespace Engine::Detail {
namespace {

/// Frame lengths are floats, so the frames of a tween may sum to a hair under its length.
constexpr double Tolerance = 1e-5;

}  // namespace

TweenState::TweenState(const Object* target, float duration) : target(target), duration(std::max(duration, 0.F)) {
    if (target) targetLife = target->Lifetime();
}

float TweenState::Length() const {
    // Comes first so that an endless tween of no duration still has an end; GoTo would otherwise
    // divide by 0.
    if (duration == 0) return 0;
    return loops == Tween::Forever ? std::numeric_limits<float>::infinity() : duration * static_cast<float>(loops);
}

void TweenState::Place(float time, std::shared_ptr<TweenState> part) {
    if (killed || !part || !part->IsFree()) return;
    if (part->loops == Tween::Forever) throw std::invalid_argument("a sequence cannot hold an endless tween");
    part->nested = true;
    // Inserted at 1 with a delay of 0.5 and a length of 2, a part starts at 1.5 and stretches the
    // sequence to at least 3.5.
    const float start = time + part->delay;
    duration = std::max(duration, start + part->Length());
    // The upper bound puts a part behind those with the same start, which keeps the order of
    // placing.
    parts.insert(std::ranges::upper_bound(parts, start, {}, &Part::start), {start, std::move(part)});
}

void TweenState::Advance(float seconds) {
    elapsed += seconds;
    if (elapsed + Tolerance < delay) return;
    GoTo(elapsed - delay);
    // Only here does completion kill. Parts are moved by GoTo instead, and stay alive so that the
    // sequence can take them back.
    if (completed) Kill(false);
}

// Any callback on the way may kill this tween, so each step checks again.
void TweenState::GoTo(double time) {
    const double length = Length();
    time = time + Tolerance >= length ? length : std::max(time, 0.0);
    if (killed || HasLostTarget() || time == position) return;
    position = time;

    if (!std::exchange(started, true)) {
        onStart.Emit();
        // Runs on the first start only, so a tween in a sequence begins from what earlier parts
        // have left, and a restart reuses the same values.
        if (begin && !killed && !HasLostTarget()) apply = begin();
    }

    const bool atEnd = time == length;
    const int lastLoop = duration > 0 ? loops - 1 : 0;
    // At the end the division would give one loop too many: 3 loops of 1 s end at 3, but the last
    // index is 2.
    const int wantedLoop = atEnd ? lastLoop : static_cast<int>(time / duration);
    // Loops that a long frame skips are each shown at their end. Going from 0 to 2.5 with a
    // duration of 1 finishes loops 0 and 1, then shows loop 2 at 0.5.
    while (loop < wantedLoop && !killed) {
        ShowLoop(loop++, duration);
        if (loopKind == ELoop::Restart) ShowParts(NotReached);
    }
    loop = wantedLoop;
    ShowLoop(loop, atEnd ? duration : static_cast<float>(time - static_cast<double>(duration) * loop));

    if (!killed) onUpdate.Emit();
    const bool justCompleted = atEnd && !completed;
    // Set before the callbacks, so that one which restarts the tween can clear it again and
    // Advance does not kill it.
    completed = atEnd;
    if (justCompleted && !killed) onComplete.Emit();
}

void TweenState::ShowLoop(int index, float time) {
    if (killed) return;
    const float linear = duration > 0 ? time / duration : 1;
    const bool backwards = loopKind == ELoop::Yoyo && index % 2 == 1;
    const float progress = Evaluate(ease, backwards ? 1 - linear : linear);
    if (apply) apply(progress);
    // The parts get eased time, so a sequence's ease bends the pace of everything in it.
    ShowParts(progress * duration);
}

void TweenState::ShowParts(float time) {
    const auto isReached = [time](const Part& part) { return time + Tolerance >= part.start; };
    // What the time has gone back over is undone last first, so that the earliest start value is the one that stays.
    for (const Part& part : std::views::reverse(parts)) {
        if (!isReached(part)) part.tween->Rewind();
    }
    // An index, unlike an iterator, survives a callback that places another part.
    for (std::size_t i = 0; i < parts.size() && isReached(parts[i]); ++i) parts[i].tween->GoTo(time - parts[i].start);
}

void TweenState::Rewind() {
    elapsed = 0;
    // A tween that was never reached has changed nothing, so there is nothing to undo.
    if (std::exchange(position, NotReached) == NotReached) return;
    loop = 0;
    completed = false;
    if (killed || HasLostTarget()) return;
    if (apply) apply(0);
    ShowParts(NotReached);
}

void TweenState::Kill(bool complete) {
    // A callback may drop the last handle while this still runs.
    const auto keepAlive = shared_from_this();
    if (complete && loops != Tween::Forever) GoTo(Length());
    // Tested after GoTo, whose callbacks may have killed the tween already; onKill is emitted just
    // once.
    if (std::exchange(killed, true)) return;
    for (const Part& part : parts) part.tween->Kill(false);
    onKill.Emit();
    if (ended) ended->SetResult();
}

// Silent, unlike Kill. Dropping the functions also breaks the cycle of a callback that holds a
// handle to its own tween, which would never be freed.
void TweenState::Release() {
    killed = true;
    begin = nullptr;
    apply = nullptr;
    for (auto* signal : {&onStart, &onUpdate, &onComplete, &onKill}) signal->Clear();
    for (const Part& part : std::exchange(parts, {})) part.tween->Release();
}

TweenPlayer::TweenPlayer() {
    auto& runtime = Runtime::Current();
    runtime.On(EPhase::Tweens).Connect(*this, [this] { Advance(false); });
    runtime.On(EPhase::LateTweens).Connect(*this, [this] {
        Advance(true);
        Sweep();
    });
    Scene::Current().objectsEnded.Connect(*this, [this] {
        ForEachFree([](TweenState& tween) {
            if (tween.HasLostTarget()) tween.Kill(false);
        });
    });
}

TweenPlayer::~TweenPlayer() {
    for (const auto& tween : tweens) tween->Release();
}

void TweenPlayer::ForEachFree(const std::function<void(TweenState&)>& visit) {
    // The count is taken first, so tweens made by a callback wait for a later pass.
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
        if (tweens[i]->IsFree()) visit(*tweens[i]);
    }
}

void TweenPlayer::Advance(bool late) {
    ForEachFree([late](TweenState& tween) {
        if (tween.late != late) return;
        try {
            if (tween.HasLostTarget()) tween.Kill(false);
            const float seconds = Time::Delta(tween.clock);
            if (!tween.paused && !tween.killed && seconds > 0) tween.Advance(seconds);
        } catch (...) {
            Debug::LogError("Tween failed: " + Debug::Describe(std::current_exception()));
            // Otherwise it would fail again every frame. The other tweens go on.
            tween.Kill(false);
        }
    });
}

void TweenPlayer::Sweep() {
    for (std::size_t i = 0; i < tweens.size(); ++i) {
        if (tweens[i]->killed) tweens[i]->Release();
    }
    // Also drops tweens that were placed in a sequence, which now holds them itself.
    std::erase_if(tweens, [](const auto& tween) { return !tween->IsFree(); });
}

}  // namespace Engine::Detail

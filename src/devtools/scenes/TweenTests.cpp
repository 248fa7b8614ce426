/*
 * Plays nested, killed and chained tweens on Space, and logs which callbacks and awaits come
 * through. Two of the components share Flight, which builds one four-second sequence from three
 * overlapping tweens. Their key handlers run from Update and start coroutines that are not awaited
 * there, so several runs can overlap.
 */
#include "devtools/scenes/TweenTests.h"

#include "SimpleFramework/animation/TweenExt.h"
#include "engine/animation/Tweens.h"
#include "engine/core/Debug.h"
#include "engine/core/Delay.h"
#include "engine/scene/Keyboard.h"

namespace Main {
namespace {

constexpr const char* TotalId = "TweenTotal";

// The callback keeps the pointer and not the text, so `line` must outlive the tween; string
// literals do.
Tween::Callback Logs(const char* line) {
    return [line] { Debug::Log(line); };
}

/// Three overlapping tweens of an object, and the sequence that holds them.
struct Flight {
    // The move runs from 0 to 1 second, the turn from 0 to 2 and the scaling from 1 to 4, so the
    // whole lasts 4 seconds. The body then resets the pose that an earlier flight may have left.
    Flight(SceneObject& object, Vec3 to)
        : move(Tweens::LocalMove(object, to, 1)),
          turn(Tweens::LocalRotate(object, Vec3(180), 2)),
          whole(Tweens::NewSequence(&object).Append(move).Insert(0, turn).Insert(1, Tweens::Scale(object, 2.F, 3))) {
        object.SetLocalPosition(Vec3(0));
        object.SetLocalRotation(NoRotation);
        object.SetLocalScale(1);
    }

    Tween move;
    Tween turn;
    // Stays below the two tweens, because it is initialised from them and members are initialised
    // in order of declaration.
    Sequence whole;
};

}  // namespace

Task<> TestTweenAndTask::AnswerKeys() {
    // The call that sees Space waits here until Play ends. K is answered meanwhile by the calls
    // that later frames start.
    if (Service<Keyboard>().WentDown(EKey::Space)) co_await Play();
    if (Service<Keyboard>().WentDown(EKey::K)) Tweens::Kill(TotalId);
}

Task<> TestTweenAndTask::Play() {
    tween1 = Flight(*tf1, {1, 1, 1}).whole.SetId("Tween1");
    tween2 = Flight(*tf2, {-1, 1, 1}).whole.SetId("Tween2");
    // Both sequences start at 0 and run side by side, so the total also takes 4 seconds. It is
    // killed through its id, not through a handle.
    co_await Tweens::NewSequence(this).SetId(TotalId).Insert(0, tween1).Insert(0, tween2).OnComplete(
        Logs("动画播放完成"));
    Debug::Log("等待动画完成结束");
}

void TestTweenKill::Update() {
    if (!Service<Keyboard>().WentDown(EKey::Space)) return;
    PlayAndKill().Forget();
    PlayAndKill().Forget();
}

Task<> TestTweenKill::PlayAndKill() {
    // The flight lives in the coroutine's frame, so its handles are still there after the delay.
    // At 1.5 seconds the move has ended, the turn has half a second left and the scaling is half a
    // second in.
    const Flight flight(*tf, {1, 1, 1});
    flight.move.OnComplete(Logs("Part1 Complete"));
    flight.turn.OnKill(Logs("Part2 Kill"));
    TweenExt::AppendKill(flight.whole.OnComplete(Logs("Complete")), Logs("Kill"));
    co_await Delay(1500ms);
    flight.whole.Kill();
}

void TestMoreTween::Update() {
    if (!Service<Keyboard>().WentUp(EKey::Space)) return;
    for (const auto& object : transforms) object->SetLocalPosition({0, -2, 0});
    Play().Forget();
}

Task<> TestMoreTween::Play() {
    // Four objects give a middle of 2 and land at x -2, -1, 0 and 1. Each move is awaited before
    // the next, so with 0.5 seconds a move, row and pile take about 4 seconds.
    const float middle = static_cast<float>(transforms.size()) / 2;
    for (std::size_t i = 0; i < transforms.size(); ++i) {
        co_await Tweens::LocalMove(*transforms[i], {static_cast<float>(i) - middle, 0, 0}, duration);
    }
    for (const auto& object : transforms) co_await Tweens::LocalMove(*object, {0, 2, 0}, duration);
}

}  // namespace Main

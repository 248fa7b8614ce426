/*
 * Follows coroutine tasks from start to end by the words they leave in a shared trace. A task
 * started by a Worker belongs to that object's scope and is cancelled with it, while free
 * coroutines such as Report live by what they await. Tests open a gate or step the frames to
 * decide when a task goes on, then compare the whole trace, so that order counts as much as
 * content.
 */
#include <thread>

#include "engine/core/Delay.h"
#include "engine/core/MainThread.h"
#include "engine/core/Task.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Trace = std::vector<std::string>;

struct Worker : Object {
    explicit Worker(Trace& trace) : trace(trace) {}

    Task<int> Work(Task<> gate) {
        // Deletes nothing: its deleter writes "left" when the coroutine's locals are destroyed,
        // whether the task returned or was cancelled while waiting.
        const std::shared_ptr<Trace> guard(&trace, [](Trace* steps) { steps->emplace_back("left"); });
        trace.emplace_back("began");
        co_await gate;
        trace.emplace_back("resumed");
        co_return 7;
    }

    Task<> CancelSelf() {
        Tasks().Cancel();
        trace.emplace_back("still running");
        // An empty task is already complete, yet a cancelled coroutine ends here all the same.
        co_await Task<>();
        trace.emplace_back("past the wait");
    }

    Trace& trace;
};

Task<> Report(Task<int> task, Trace* trace) {
    trace->push_back(std::to_string(co_await task));
}

Task<> Fail() {
    co_await NextFrame();
    throw std::runtime_error("boom");
}

struct TaskTest : EngineTest {
    Trace trace;
    CompletionSource<> gate;
    // Declared last and so destroyed first: tasks that end with the worker still write to the
    // trace.
    std::unique_ptr<Worker> worker = std::make_unique<Worker>(trace);
};

TEST_F(TaskTest, StartsAtOnceAndResumesEveryAwaiterAtOnce) {
    const auto work = worker->Work(gate.Completion());
    Report(work, &trace).Forget();
    Report(work, &trace).Forget();
    EXPECT_THAT(trace, ElementsAre("began"));
    gate.SetResult();
    // SetResult runs all of this before it returns, and the locals of Work are gone before its
    // awaiters get the 7.
    EXPECT_THAT(trace, ElementsAre("began", "resumed", "left", "7", "7"));
}

TEST_F(TaskTest, GoesWithItsOwnerAndTakesItsAwaitersAlong) {
    const auto report = Report(worker->Work(gate.Completion()), &trace);
    worker.reset();
    gate.SetResult();
    EXPECT_THAT(trace, ElementsAre("began", "left"));
    // Report is not the worker's own, but what it awaited was cancelled, so it is cancelled too.
    EXPECT_EQ(report.Status(), ETaskStatus::Cancelled);
}

TEST_F(TaskTest, CancelledWhileRunningEndsAtItsNextWaitAndTheScopeGoesOn) {
    EXPECT_EQ(worker->CancelSelf().Status(), ETaskStatus::Cancelled);
    EXPECT_THAT(trace, ElementsAre("still running"));
    // Cancel ends the tasks of that moment, not the scope: the same worker can start new ones.
    EXPECT_EQ(worker->Work({}).Result(), 7);
}

TEST_F(TaskTest, EndsWithTheRuntime) {
    worker->Work(Delay(1s)).Forget();
    Relaunch();
    Advance(2);
    EXPECT_THAT(trace, ElementsAre("began", "left"));
}

TEST_F(TaskTest, ErrorsReachTheAwaiterOrElseTheLog) {
    // The error is kept for whoever reads the result, so the log below holds only the forgotten
    // task's one.
    const auto watched = WhenAll(Fail(), NextFrame());
    Fail().Forget();
    Step();
    EXPECT_THROW(watched.Result(), std::runtime_error);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("boom")));
}

TEST_F(TaskTest, DelaysFollowTheirClocks) {
    const auto scaled = Delay(300ms);
    const auto unscaled = Delay(300ms, EClock::Unscaled);
    const auto frames = DelayFrames(18);
    Time::SetScale(0);
    // At 60 frames a second, 300 ms are 18 frames; the 17th must not be enough.
    Step(17);
    EXPECT_FALSE(unscaled.IsCompleted() || frames.IsCompleted());
    Step();
    EXPECT_TRUE(unscaled.IsCompleted() && frames.IsCompleted());

    Time::SetScale(1);
    // The 18 frames with time standing still count for nothing, so the scaled delay needs 18 more.
    Step(17);
    EXPECT_FALSE(scaled.IsCompleted());
    Step();
    EXPECT_TRUE(scaled.IsCompleted());
}

TEST_F(TaskTest, OtherThreadsAreRefusedButCanHandWorkOver) {
    std::thread::id ranOn;
    // MainThread() is evaluated here, on the main thread, when the lambda is made; the new thread
    // only uses the handle.
    std::thread([&, mainThread = MainThread()] {
        EXPECT_THROW(Time::Scale(), std::logic_error);
        // Posting only queues the work; it runs in the next Step.
        mainThread.Post([&] { ranOn = std::this_thread::get_id(); });
    }).join();
    Step();
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

}  // namespace
}  // namespace Engine

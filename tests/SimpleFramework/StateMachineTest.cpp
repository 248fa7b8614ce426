/*
 * Drives a state machine through small states that write each hook into a journal, so the order of
 * entries, updates and exits can be compared as text. States and machine are singletons reached
 * through Instance(), and the current state is compared by address. Hooks that return a finished
 * task run within the call, while delayed hooks show what happens when a change is cancelled or
 * has to wait for frames.
 */
#include "SimpleFramework/state/StateMachineMonitor.h"
#include "common/ExtState.h"
#include "engine/core/Delay.h"
#include "support/EngineTest.h"

namespace Main {
namespace {

using testing::ElementsAre;
using Journal = std::vector<std::string>;

struct Machine final : StateMachine<Machine, Journal> {
    Journal& Main() override { return journal; }
    Journal journal;
    Scope flow;
};

template <class S>
struct Noting : State<S, Machine, Journal> {
    Task<> Enter(Machine& machine) override { return Note(machine, "enter"); }
    Task<> Update(Machine& machine) override { return Note(machine, "update"); }
    Task<> Exit(Machine& machine) override { return Note(machine, "exit"); }

    Task<> Note(Machine& machine, const std::string& step) {
        // The machine must point at this state during all three hooks: it is set before Enter runs
        // and is not replaced until Exit has run.
        EXPECT_EQ(machine.Current()->value, this) << step;
        machine.Main().push_back(step + " " + TypeName<S>());
        return {};
    }
};
struct A final : Noting<A> {};
struct B final : Noting<B> {};

// Starts the next change before its own entry has ended. Its one-argument Note hides the inherited
// one, whose check of the current state would fail because B is current by then.
struct Relay final : Noting<Relay> {
    Task<> Enter(Machine& machine) override {
        machine.ChangeState<B>().Forget();
        return Note(machine);
    }
    static Task<> Note(Machine& machine) {
        machine.Main().emplace_back("end of Relay");
        return {};
    }
};

struct Scoped final : Noting<Scoped> {
    // Runs the state's tasks on the machine's flow scope, so a test can cancel them from outside.
    Scope& Tasks() override { return Machine::Instance().flow; }
    Task<> Enter(Machine& machine) override {
        co_await Delay(100ms);
        machine.ChangeState<B>().Forget();
    }
};

struct Staged final : ExtState<Staged, Machine, Journal> {
    Task<> OnEnter(Machine&) override {
        if (failOnEnter) throw std::runtime_error("no entry");
        co_return;
    }
    Task<> AfterEnter(Machine& machine) override { co_return machine.Main().push_back("after enter"); }
    // Holds up the exit for two frames, so the test can look at the journal in between.
    Task<> BeforeExit(Machine&) override { return DelayFrames(2); }
    Task<> OnExit(Machine& machine) override { co_return machine.Main().push_back("on exit"); }
    bool failOnEnter = false;
};

struct StateMachineTest : EngineTest {
    Machine& machine = Machine::Instance();
};

TEST_F(StateMachineTest, ChangeLeavesTheOldStateAndEnterDoesNot) {
    machine.Update();
    machine.ChangeState<A>().Forget();
    // Changing to the state that is already current is a full exit and entry, not a no-op.
    machine.ChangeState<A>().Forget();
    machine.EnterState<B>().Forget();
    machine.Update();
    machine.ExitState().Forget();
    // With no current state left, a second exit writes nothing, just like the first Update above.
    machine.ExitState().Forget();

    EXPECT_THAT(machine.journal, ElementsAre("enter A", "exit A", "enter A", "enter B", "update B", "exit B"));
    EXPECT_EQ(machine.Current(), nullptr);
}

TEST_F(StateMachineTest, AChangeFromInsideAnEntryRunsAtOnce) {
    EXPECT_TRUE(machine.ChangeState<Relay>().IsCompleted());
    EXPECT_THAT(machine.journal, ElementsAre("exit Relay", "enter B", "end of Relay"));
    EXPECT_EQ(machine.Current()->value, &B::Instance());
}

TEST_F(StateMachineTest, CancellingAStatesScopeStopsItsFlowAndLeavesTheMachineUsable) {
    const auto change = machine.ChangeState<Scoped>();
    machine.flow.Cancel();
    // Runs well past the 100 ms delay; had the entry survived the cancel, it would have changed to
    // B.
    Advance(0.5F);
    EXPECT_EQ(change.Status(), ETaskStatus::Cancelled);

    machine.ChangeState<A>().Forget();
    // The cancelled state is still the current one, so leaving it runs its Exit.
    EXPECT_THAT(machine.journal, ElementsAre("exit Scoped", "enter A"));
}

TEST_F(StateMachineTest, TheNextStateWaitsForEveryExitHook) {
    machine.ChangeState<Staged>().Forget();
    machine.ChangeState<A>().Forget();
    Step();
    EXPECT_THAT(machine.journal, ElementsAre("after enter"));
    // The second frame ends the delay, and both the remaining exit hook and A's entry follow in
    // that same frame.
    Step();
    EXPECT_THAT(machine.journal, ElementsAre("after enter", "on exit", "enter A"));
}

TEST_F(StateMachineTest, AFailedHookFailsTheChangeAndSkipsTheLaterHooks) {
    Staged::Instance().failOnEnter = true;
    EXPECT_THROW(machine.ChangeState<Staged>().Result(), std::runtime_error);
    EXPECT_THAT(machine.journal, ElementsAre());
    // The state became current before its hooks ran, and a throwing hook does not undo that.
    EXPECT_EQ(machine.Current()->value, &Staged::Instance());
}

TEST_F(StateMachineTest, TheMonitorKeepsElevenNames) {
    auto& monitor = StateMachineMonitor::Instance();
    for (int i = 1; i <= 13; ++i) monitor.AddState("battle", std::to_string(i));
    EXPECT_EQ(monitor.StateMachines().at("battle").size(), 11U);
    // Thirteen names went in and eleven are kept, so the oldest two, 1 and 2, are gone.
    EXPECT_EQ(monitor.StateMachines().at("battle").front(), "3");
}

}  // namespace
}  // namespace Main

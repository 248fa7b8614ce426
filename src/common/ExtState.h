// A state whose entry, update and exit each await three hooks in turn: before, on and after.
#pragma once

#include "SimpleFramework/state/StateMachine.h"

namespace Main {

// A derived state overrides the hooks and leaves `Enter`, `Update` and `Exit` alone, since
// replacing one of those also drops its three hooks.
template <class S, class M, class T>
class ExtState : public State<S, M, T> {
public:
    // The machine is held by reference across the awaits, so it must outlive the task. An
    // exception that comes out of one hook skips those after it.
    Task<> Enter(M& machine) override {
        co_await BeforeEnter(machine);
        co_await OnEnter(machine);
        co_await AfterEnter(machine);
    }

    Task<> Update(M& machine) override {
        co_await BeforeUpdate(machine);
        co_await OnUpdate(machine);
        co_await AfterUpdate(machine);
    }

    Task<> Exit(M& machine) override {
        co_await BeforeExit(machine);
        co_await OnExit(machine);
        co_await AfterExit(machine);
    }

protected:
    // A hook that is not overridden hands back an empty task, so a state writes only those it
    // needs.
    virtual Task<> BeforeEnter(M&) { return {}; }
    virtual Task<> OnEnter(M&) { return {}; }
    virtual Task<> AfterEnter(M&) { return {}; }
    virtual Task<> BeforeUpdate(M&) { return {}; }
    virtual Task<> OnUpdate(M&) { return {}; }
    virtual Task<> AfterUpdate(M&) { return {}; }
    virtual Task<> BeforeExit(M&) { return {}; }
    virtual Task<> OnExit(M&) { return {}; }
    virtual Task<> AfterExit(M&) { return {}; }
};

}  // namespace Main

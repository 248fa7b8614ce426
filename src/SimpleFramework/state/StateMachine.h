// Flows that move through named steps. Entering, updating and leaving a state can each take many frames.
//
// There is no transition table, queue or guard: a state picks its successor, usually by ending its entry with
// `machine.ChangeState<Next>().Forget()`. Such a change runs at once up to its first wait.
#pragma once

#include <optional>

#include "SimpleFramework/common/Node.h"
#include "SimpleFramework/common/ReferencePool.h"
#include "engine/core/Task.h"

namespace SimpleFramework {

/// `M` is the machine's class, `T` what the machine works for.
template <class M, class T>
class IState {
public:
    virtual ~IState() = default;
    virtual Task<> Enter(M& machine) = 0;
    virtual Task<> Update(M& machine) = 0;
    virtual Task<> Exit(M& machine) = 0;
};

/// `S` is the derived class. There is one of each, so its fields last from one visit to the next. Its coroutines join
/// `Tasks()`; cancelling that scope also unwinds a change that awaits them, and leaves the machine where it is.
template <class S, class M, class T>
class State : public Singleton<S>, public IState<M, T> {
public:
    Task<> Enter(M&) override { return {}; }
    Task<> Update(M&) override { return {}; }
    Task<> Exit(M&) override { return {}; }
};

/// `M` is the derived class.
template <class M, class T>
class StateMachine : public Singleton<M> {
public:
    using StateNode = Node<IState<M, T>*>;
    using MainValue = std::conditional_t<std::is_scalar_v<T>, T, T&>;

    /// The object or value that the machine works for.
    virtual MainValue Main() = 0;

    /// The node whose value is the current state; null before the first entry and after `ExitState`.
    const StateNode* Current() const { return current ? current->Get() : nullptr; }

    /// Enters `S` without leaving the current state, and completes with the entry.
    template <class S>
    Task<> EnterState() {
        return Enter(S::Instance());
    }

    /// Awaits the current state's exit and then the entry of `S`, also when `S` is the current state.
    template <class S>
    Task<> ChangeState() {
        return Change(S::Instance());
    }

    /// Leaves the current state, which stays current until its exit has completed.
    Task<> ExitState() {
        if (!current) co_return;
        co_await Current()->value->Exit(Machine());
        current.reset();
    }

    /// Starts the current state's update and does not wait for it.
    void Update() {
        if (current) Current()->value->Update(Machine()).Forget();
    }

private:
    M& Machine() { return static_cast<M&>(*this); }

    Task<> Enter(IState<M, T>& state) {
        current.emplace()->value = &state;
        co_await state.Enter(Machine());
    }

    Task<> Change(IState<M, T>& state) {
        co_await ExitState();
        co_await Enter(state);
    }

    std::optional<Pooled<StateNode>> current;
};

}  // namespace SimpleFramework

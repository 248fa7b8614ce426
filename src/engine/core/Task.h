// Coroutines for flows that span frames.
//
// A task starts at once and runs to its first real wait; completing it resumes its awaiters at once, in the order in
// which they came. A coroutine whose first parameter is an `Object` (every member coroutine of one) joins that
// object's scope; any other lives until it ends or the runtime does. Cancellation travels from a task to what awaits
// it, never the other way: work that a cancelled coroutine has started goes on under its own owner.
#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Object.h"

namespace Engine {

enum class ETaskStatus { Pending, Succeeded, Failed, Cancelled };

template <class T = void>
class Task;

namespace Detail {

/// What a task's handles, its coroutine (if it has one) and its awaiters share.
class TaskStateBase : public std::enable_shared_from_this<TaskStateBase> {
public:
    TaskStateBase() = default;
    ~TaskStateBase();
    TaskStateBase(const TaskStateBase&) = delete;
    TaskStateBase& operator=(const TaskStateBase&) = delete;

    ETaskStatus Status() const { return status; }
    void SetError(std::exception_ptr caught) { error = std::move(caught); }
    void RethrowError();

    /// Ends a pending task and resumes or cancels its awaiters.
    void Settle(ETaskStatus outcome);
    void Cancel();

    void BeginCoroutine(std::coroutine_handle<> handle, Scope* owner);
    bool CanGoOnAfter(const TaskStateBase* awaited) const;
    void SuspendOn(TaskStateBase* awaited);
    void EndCoroutine();

private:
    friend class Engine::Scope;
    void Resume();
    void LeaveScope();
    void DestroyFrame();

    ETaskStatus status = ETaskStatus::Pending;
    std::exception_ptr error;
    bool errorObserved = false;
    std::vector<std::shared_ptr<TaskStateBase>> awaiters;

    std::coroutine_handle<> frame;
    Scope* scope = nullptr;
    bool onStack = false;
    bool cancelRequested = false;
};

template <class T>
struct TaskState : TaskStateBase {
    std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> value;
};

template <class T>
struct TaskAwaiter {
    Task<T> awaited;
    TaskStateBase& self;

    bool await_ready() const { return self.CanGoOnAfter(awaited.state.get()); }
    void await_suspend(std::coroutine_handle<>) const { self.SuspendOn(awaited.state.get()); }
    T await_resume() const { return awaited.Result(); }
};

struct FinalAwaiter {
    TaskStateBase& self;

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) const noexcept { self.EndCoroutine(); }
    void await_resume() const noexcept {}
};

template <class T>
struct PromiseResult {
    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();
    void return_value(T value) { state->value = std::move(value); }
};

template <>
struct PromiseResult<void> {
    std::shared_ptr<TaskState<void>> state = std::make_shared<TaskState<void>>();
    void return_void() {}
};

template <class T>
class Promise : public PromiseResult<T> {
public:
    Promise() = default;
    template <class Owner, class... Rest>
        requires std::is_base_of_v<Object, Owner>
    explicit Promise(Owner& owner, Rest&...) : scope(&const_cast<std::remove_const_t<Owner>&>(owner).Tasks()) {}

    Task<T> get_return_object() {
        this->state->BeginCoroutine(std::coroutine_handle<Promise>::from_promise(*this), scope);
        return Task<T>(this->state);
    }
    std::suspend_never initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {*this->state}; }
    void unhandled_exception() { this->state->SetError(std::current_exception()); }

    template <class U>
    TaskAwaiter<U> await_transform(Task<U> task) {
        return {std::move(task), *this->state};
    }
    /// Tweens and load handles are awaited through their `Completion`.
    template <class Awaitable>
        requires requires(const Awaitable& awaitable) { awaitable.Completion(); }
    auto await_transform(const Awaitable& awaitable) {
        return await_transform(awaitable.Completion());
    }

private:
    Scope* scope = nullptr;
};

}  // namespace Detail

/// A handle to work that ends later. Copies share the work, and any number of coroutines may await it.
template <class T>
class [[nodiscard]] Task {
public:
    using promise_type = Detail::Promise<T>;

    /// A task that is complete from the start: `return {};`.
    Task()
        requires std::is_void_v<T>
    = default;
    explicit Task(std::shared_ptr<Detail::TaskState<T>> state) : state(std::move(state)) {}

    /// Lets the task run on unwatched. If it fails, its error is logged.
    void Forget() const {}

    ETaskStatus Status() const { return state ? state->Status() : ETaskStatus::Succeeded; }
    bool IsCompleted() const { return Status() != ETaskStatus::Pending; }

    /// The value of a task that has succeeded, or the error of one that has failed.
    T Result() const {
        if (state) state->RethrowError();
        if constexpr (!std::is_void_v<T>) return state->value.value();
    }

private:
    friend struct Detail::TaskAwaiter<T>;
    std::shared_ptr<Detail::TaskState<T>> state;
};

/// A task that is completed by hand. The first outcome counts; a source that goes while pending cancels its task.
template <class T = void>
class CompletionSource {
public:
    CompletionSource() = default;
    ~CompletionSource() { Cancel(); }
    CompletionSource(CompletionSource&&) noexcept = default;
    CompletionSource& operator=(CompletionSource&& other) noexcept {
        CompletionSource replaced(std::move(other));
        std::swap(state, replaced.state);
        return *this;
    }

    Task<T> Completion() const { return Task<T>(state); }
    bool IsPending() const { return state && state->Status() == ETaskStatus::Pending; }

    /// Takes the result, or nothing when `T` is void.
    template <class... Value>
    void SetResult(Value&&... value) {
        if (!IsPending()) return;
        state->value.emplace(std::forward<Value>(value)...);
        state->Settle(ETaskStatus::Succeeded);
    }
    void SetError(std::exception_ptr error) {
        if (!IsPending()) return;
        state->SetError(std::move(error));
        state->Settle(ETaskStatus::Failed);
    }
    void Cancel() {
        if (state) state->Cancel();
    }

private:
    std::shared_ptr<Detail::TaskState<T>> state = std::make_shared<Detail::TaskState<T>>();
};

template <class T>
Task<T> FromResult(T value) {
    co_return value;
}

/// Completes when all have; the first failure, in list order, is its own.
Task<> WhenAll(std::vector<Task<>> tasks);

template <class... T>
Task<> WhenAll(Task<T>... tasks) {
    (static_cast<void>(co_await tasks), ...);
}

}  // namespace Engine

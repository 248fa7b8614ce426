// A single value that tells its listeners when it changes.
#pragma once

#include "engine/core/Signal.h"

namespace Engine {

template <class T>
class Observable {
public:
    using Handler = typename Signal<const T&>::Handler;

    Observable() = default;
    explicit Observable(T initial) : value(std::move(initial)) {}

    const T& Get() const { return value; }

    /// Setting an equal value does not notify.
    void Set(T newValue) {
        if (newValue == value) return;
        value = std::move(newValue);
        changed.Emit(value);
    }
    void SetWithoutNotify(T newValue) { value = std::move(newValue); }

    Subscription Register(Handler handler) { return changed.Connect(std::move(handler)); }
    void Register(const Object& owner, Handler handler) { changed.Connect(owner, std::move(handler)); }

    /// As `Register`, and also calls the handler now with the current value.
    Subscription RegisterWithInitValue(Handler handler) {
        handler(value);
        return Register(std::move(handler));
    }
    void RegisterWithInitValue(const Object& owner, Handler handler) {
        handler(value);
        Register(owner, std::move(handler));
    }

private:
    T value{};
    Signal<const T&> changed;
};

}  // namespace Engine

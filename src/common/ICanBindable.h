// The contract of values that report changes inside themselves and turn into text and back.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "common/Main.h"
#include "engine/core/Signal.h"

namespace Main {

class ICanChangeable {
public:
    virtual ~ICanChangeable() = default;
    /// Calls `handle` on every change while the returned subscription lives.
    virtual Subscription RegisterChangeListener(std::function<void()> handle) = 0;
    /// Ends a subscription early.
    static void UnregisterChangeListener(Subscription& subscription) { subscription.Reset(); }
};

class ICanSerializable {
public:
    virtual ~ICanSerializable() = default;
    /// Serialises to compact JSON text.
    virtual std::string S() const = 0;
    /// Deserialises; throws on text of another shape.
    virtual void D(std::string_view text) = 0;
};

template <class T>
class ICanBindable : public ICanChangeable, public ICanSerializable {
public:
    virtual void SetValue(const T& value) = 0;
};

/// The base of containers and hands. Listeners belong to the object, not to its value: a copy starts with none, and
/// an object that is assigned to keeps its own.
template <class T>
class BaseInternalChangeProperty : public ICanBindable<T> {
public:
    BaseInternalChangeProperty() = default;
    BaseInternalChangeProperty(const BaseInternalChangeProperty&) noexcept {}
    BaseInternalChangeProperty& operator=(const BaseInternalChangeProperty&) noexcept { return *this; }

    Subscription RegisterChangeListener(std::function<void()> handle) final {
        return changed.Connect(std::move(handle));
    }

    /// Calls every listener now, in the order of their registration.
    void ValueChanged() const { changed.Emit(); }

private:
    Signal<> changed;
};

}  // namespace Main

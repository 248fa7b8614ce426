// The base of everything that weak references, coroutines, tweens and subscriptions can be tied to.
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

#include "engine/core/Scope.h"

namespace Engine {

class Object {
public:
    Object() = default;
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// The scope that this object's member coroutines join. Override it to bind them to something shorter-lived.
    virtual Scope& Tasks() { return ownTasks; }

    /// Expires when the object goes.
    std::weak_ptr<const void> Lifetime() const { return life; }
    bool IsAlive() const { return life != nullptr; }

protected:
    /// Unwinds the object's own coroutines and makes every reference to it test false, ahead of its destructor.
    void EndLife() {
        ownTasks.Cancel();
        life.reset();
    }

private:
    std::shared_ptr<const void> life = std::make_shared<char>();
    Scope ownTasks;
};

namespace Detail {
[[noreturn]] void ThrowDeadReference();
}

/// A weak reference to an `Object`: it tests false once the object is gone, and using it then throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : object(object) {
        if (object) life = object->Lifetime();
    }
    Ref(T& object) : Ref(&object) {}
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    /// Null once the object is gone.
    T* Get() const { return life.expired() ? nullptr : object; }
    explicit operator bool() const { return !life.expired(); }

    T& operator*() const {
        if (life.expired()) Detail::ThrowDeadReference();
        return *object;
    }
    T* operator->() const { return &**this; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    T* object = nullptr;
    std::weak_ptr<const void> life;
};

}  // namespace Engine

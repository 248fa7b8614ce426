// Plain objects kept for reuse, by exact class, so that hot paths allocate nothing after their first run.
#pragma once

#include <deque>
#include <memory>
#include <typeindex>
#include <unordered_map>

#include "SimpleFramework/common/IReference.h"
#include "SimpleFramework/common/Singleton.h"

namespace SimpleFramework {

/// An `IReference` is cleared on release; anything else comes back with its contents, and its taker empties it.
class ReferencePool final : public Singleton<ReferencePool> {
public:
    /// The `T` that has waited longest, or a new one.
    template <class T>
    std::shared_ptr<T> Acquire() {
        const auto queued = Take(typeid(T));
        return queued ? std::static_pointer_cast<T>(queued) : std::make_shared<T>();
    }

    /// Ignores null. Releasing an object that is already in the pool is logged as an error and changes nothing.
    template <class T>
    void Release(const std::shared_ptr<T>& reference) {
        if (!reference) return;
        T& object = *reference;
        if constexpr (std::is_polymorphic_v<T>) {
            Put(typeid(object), std::dynamic_pointer_cast<void>(reference), dynamic_cast<IReference*>(&object));
        } else {
            Put(typeid(T), reference, nullptr);
        }
    }

private:
    std::shared_ptr<void> Take(const std::type_info& type);
    void Put(const std::type_info& type, std::shared_ptr<void> object, IReference* clearable);

    std::unordered_map<std::type_index, std::deque<std::shared_ptr<void>>> queues;
};

/// A `T` from the pool that goes back with this handle, also when a coroutine that holds it is unwound.
template <class T>
class Pooled {
public:
    Pooled() : pool(ReferencePool::Instance()), object(pool->Acquire<T>()) {}
    ~Pooled() { Dispose(); }
    Pooled(Pooled&&) noexcept = default;
    Pooled& operator=(Pooled&& other) noexcept {
        std::swap(pool, other.pool);
        std::swap(object, other.object);
        return *this;
    }

    /// Gives the object back now, and leaves the handle empty.
    void Dispose() {
        if (pool) pool->Release(std::exchange(object, nullptr));
    }

    T* Get() const { return object.get(); }
    T& operator*() const { return *object; }
    T* operator->() const { return object.get(); }

private:
    Ref<ReferencePool> pool;
    std::shared_ptr<T> object;
};

}  // namespace SimpleFramework

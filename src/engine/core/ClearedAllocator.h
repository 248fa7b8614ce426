// An allocator for large buffers that start out as zeros.
#pragma once

#include <cstdlib>
#include <new>
#include <type_traits>
#include <utility>

namespace Engine {

/// Gives memory that the system has cleared, and leaves it as it is: a page that is not yet written to takes no room.
/// For a vector of plain values that is made at its size and never shrunk and grown again, whose new elements would
/// otherwise be whatever the old ones were.
template <class T>
struct ClearedAllocator {
    using value_type = T;
    ClearedAllocator() = default;
    template <class U>
    explicit ClearedAllocator(const ClearedAllocator<U>& /*other*/) {}
    T* allocate(std::size_t count) {
        if (void* memory = std::calloc(count, sizeof(T))) return static_cast<T*>(memory);
        throw std::bad_alloc();
    }
    void deallocate(T* memory, std::size_t /*count*/) { std::free(memory); }
    /// Value-initialisation, which would write every byte, leaves the zeros that `allocate` gave.
    template <class U>
    void construct(U* /*place*/) {
        static_assert(std::is_trivially_default_constructible_v<U>);
    }
    template <class U, class... Arguments>
    void construct(U* place, Arguments&&... arguments) {
        ::new (static_cast<void*>(place)) U(std::forward<Arguments>(arguments)...);
    }
    bool operator==(const ClearedAllocator& /*other*/) const { return true; }
};

}  // namespace Engine

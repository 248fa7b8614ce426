// A poolable link of a doubly linked chain.
#pragma once

#include <functional>

#include "SimpleFramework/common/IReference.h"

namespace SimpleFramework {

/// It owns neither neighbour. Nodes are equal when their values are.
template <class T>
struct Node final : IReference {
    T value{};
    Node* prev = nullptr;
    Node* next = nullptr;

    void Clear() override {
        value = T{};
        prev = next = nullptr;
    }

    std::size_t GetHashCode() const { return std::hash<T>()(value); }
    friend bool operator==(const Node& a, const Node& b) { return a.value == b.value; }
};

}  // namespace SimpleFramework

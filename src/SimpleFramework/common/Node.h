// A poolable link of a doubly linked chain.
#pragma once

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

    friend bool operator==(const Node& a, const Node& b) { return a.value == b.value; }
};

}  // namespace SimpleFramework

// Moves between stacks and arrays. A stack is a vector whose last element is the top.
#pragma once

#include <iterator>
#include <vector>

namespace SimpleFramework::CollectionUtils {

/// Empties the stack; the former top comes first.
template <class T>
std::vector<T> PopToArray(std::vector<T>& stack) {
    std::vector<T> popped(stack.rbegin(), stack.rend());
    stack.clear();
    return popped;
}

/// The array's last element ends on top.
template <class T, class Array>
void PushFromFirst(std::vector<T>& stack, const Array& array) {
    stack.insert(stack.end(), std::begin(array), std::end(array));
}

/// The array's first element ends on top, which undoes `PopToArray`.
template <class T, class Array>
void PushFromLast(std::vector<T>& stack, const Array& array) {
    stack.insert(stack.end(), std::rbegin(array), std::rend(array));
}

}  // namespace SimpleFramework::CollectionUtils

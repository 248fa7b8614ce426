// Small operations on single objects.
#pragma once

#include <iterator>
#include <stdexcept>

#include "SimpleFramework/common/ReferencePool.h"

namespace SimpleFramework::ObjectUtils {

/// Hands the object back to the pool and empties the variable.
template <class T>
void ReleaseRef(std::shared_ptr<T>& reference) {
    ReferencePool::Instance().Release(std::exchange(reference, nullptr));
}

/// An index past the end makes it do nothing; a negative one throws.
template <class Array>
void Swap(Array& array, int index1, int index2) {
    if (index1 >= std::ssize(array) || index2 >= std::ssize(array)) return;
    if (index1 < 0 || index2 < 0) throw std::out_of_range("index");
    std::iter_swap(std::begin(array) + index1, std::begin(array) + index2);
}

}  // namespace SimpleFramework::ObjectUtils

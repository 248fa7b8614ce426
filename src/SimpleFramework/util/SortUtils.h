// Orders and ranks of values that stay where they are. Of equal values, the one with the lower index comes first.
#pragma once

#include <algorithm>
#include <functional>
#include <numeric>
#include <vector>

namespace SimpleFramework::SortUtils {

/// The indexes, arranged so that the values they point at ascend.
template <class Array, class Less = std::ranges::less>
std::vector<int> SortIndexByValue(const Array& values, Less less = {}) {
    std::vector<int> order(std::size(values));
    std::iota(order.begin(), order.end(), 0);
    std::ranges::sort(order, [&, first = std::begin(values)](int a, int b) {
        return less(first[a], first[b]) || (!less(first[b], first[a]) && a < b);
    });
    return order;
}

/// Each value's place in that order, from 0.
template <class Array, class Less = std::ranges::less>
std::vector<int> SortRankByValue(const Array& values, Less less = {}) {
    return SortIndexByValue(SortIndexByValue(values, less));
}

}  // namespace SimpleFramework::SortUtils

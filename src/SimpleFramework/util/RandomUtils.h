// Random choices, all drawn from the game's one stream.
#pragma once

#include <algorithm>
#include <iterator>
#include <span>
#include <vector>

#include "SimpleFramework/util/ObjectUtils.h"

namespace SimpleFramework::RandomUtils {

/// In [0, 1).
float Dot();
/// In [0, end).
float Float(float end);
/// In [start, end).
float Float(float start, float end);
/// In [0, end).
int Int(int end);
/// In [start, end).
int Int(int start, int end);
/// In [start, end].
int IntCC(int start, int end);
/// 1 or -1.
int Sign();

/// An index, each as likely as its weight; 0 when there is no weight at all.
int RandomByWeight(std::span<const float> weights);

/// Shuffles the positions `start` to `end`, both included. Each swaps with a partner from the whole range, so the
/// orders are not equally likely; the deal is meant to be made this way.
template <class Array>
void Shuffle(Array& array, int start, int end) {
    end = std::min(end, static_cast<int>(std::size(array)) - 1);
    for (int i = start; i <= end; ++i) ObjectUtils::Swap(array, i, IntCC(start, end));
}

template <class Array>
void Shuffle(Array& array) {
    Shuffle(array, 0, static_cast<int>(std::size(array)) - 1);
}

/// `count` indexes from `start` to `end`, both included; none repeats before all have come. Throws on an empty range.
std::vector<int> RandomIndex(int count, int start, int end);

/// `count` indexes into a list.
template <class List>
std::vector<int> RandomIndex(const List& list, int count) {
    return RandomIndex(count, 0, static_cast<int>(std::size(list)) - 1);
}

}  // namespace SimpleFramework::RandomUtils

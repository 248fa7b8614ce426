// Text and shuffling for sequences.
#pragma once

#include <iterator>
#include <string>
#include <utility>

#include "common/Main.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Random.h"

namespace Main::ArrayUtils {

/// "[1, 2]", or "empty".
template <class Sequence>
std::string List2String(const Sequence& sequence, std::string_view delimiter = ", ", std::string_view prefix = "[",
                        std::string_view suffix = "]") {
    if (std::empty(sequence)) return "empty";
    std::string text(prefix);
    for (std::string_view separator; const auto& element : sequence) {
        text += std::exchange(separator, delimiter);
        if constexpr (requires { element.ToString(); }) {
            text += element.ToString();
        } else {
            text += fmt::format("{}", element);
        }
    }
    return text += suffix;
}

/// Shuffles the elements from `startIndex` to `endIndex`, both included, so that every order is as likely.
template <class Array>
void ShuffleArr(Array& array, int startIndex, int endIndex) {
    for (int i = startIndex; i <= endIndex; ++i) std::swap(array[i], array[Random::Range(i, endIndex + 1)]);
}

}  // namespace Main::ArrayUtils

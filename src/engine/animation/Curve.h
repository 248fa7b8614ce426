// A value that changes over time, given by keys.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <type_traits>
#include <vector>

#include "engine/animation/Ease.h"
#include "engine/core/Math.h"

namespace Engine {

template <class T>
struct Keyframe {
    float time;
    T value;
    /// Of the way here from the key before.
    EEase ease = EEase::Linear;
};

/// `{{0, 0}, {0.3, 1, EEase::OutBack}, {1, 0}}`, in the order of time. It holds its first value before the first key
/// and its last after the last; a `bool` changes at its keys.
template <class T>
class Curve {
public:
    Curve() = default;
    Curve(std::initializer_list<Keyframe<T>> keys) : keys(keys) {}
    static Curve Constant(T value) { return Curve({Keyframe<T>{0, value}}); }

    bool IsEmpty() const { return keys.empty(); }
    float Length() const { return keys.empty() ? 0 : keys.back().time; }

    /// `fallback` when there are no keys.
    T At(float time, T fallback = {}) const {
        if (keys.empty()) return fallback;
        const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe<T>::time);
        if (next == keys.begin()) return next->value;
        const auto& last = *std::prev(next);
        if constexpr (!std::is_same_v<T, bool>) {
            if (next != keys.end()) {
                return Lerp(last.value, next->value,
                            Evaluate(next->ease, (time - last.time) / (next->time - last.time)));
            }
        }
        return last.value;
    }

private:
    std::vector<Keyframe<T>> keys;
};

}  // namespace Engine

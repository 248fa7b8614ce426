// Adds to a tween's callbacks and keeps the tween's own type. An empty or dead tween comes back unchanged.
#pragma once

#include "common/Main.h"
#include "engine/animation/Tween.h"

namespace SimpleFramework::TweenExt {

template <std::derived_from<Tween> T>
T AppendComplete(T tween, Tween::Callback callback) {
    tween.OnComplete(std::move(callback));
    return tween;
}

template <std::derived_from<Tween> T>
T AppendKill(T tween, Tween::Callback callback) {
    tween.OnKill(std::move(callback));
    return tween;
}

}  // namespace SimpleFramework::TweenExt

// Helpers for building animations: controllers, tween ids, and one progress shared out among several steps.
#pragma once

#include <fmt/format.h>

#include "SimpleFramework/animation/TweenController.h"
#include "common/EAnimationGroup.h"
#include "engine/core/EnumNames.h"

namespace Main::AnimationUtils {

// With both, the tween keeps its own callbacks.
/// Goes back to the pool at the end of play, and then calls `onCompletion`.
std::shared_ptr<TweenController> AutoReleaseController(const Tween& tween, TweenController::Callback onCompletion);
/// Waits for its owner to dispose of it.
std::shared_ptr<TweenController> ManualReleaseController(const Tween& tween);

using ProgressCallback = std::function<void(float)>;

struct RatioEntry {
    float weight;
    /// Takes the progress within the entry's own part, from 0 to 1. It may be empty.
    ProgressCallback callback;
};

/// A callback over 0 to `total` that hands each part of the range to one entry; a boundary belongs to the earlier.
ProgressCallback AnimationRatioCase(float total, std::vector<RatioEntry> entries);

/// Where value tweens start from.
inline float ZeroGetter() {
    return 0;
}

/// A tween that moves nothing and takes no time, for a step that needs one.
Tween NullTween();

/// A tween id, such as "Card_12"; enumerations give their member names.
template <class Group, class Id>
std::string AnimationKey(const Group& group, const Id& id) {
    return fmt::format("{0}_{1}", group, id);
}

}  // namespace Main::AnimationUtils

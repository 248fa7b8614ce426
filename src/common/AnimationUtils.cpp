#include "common/AnimationUtils.h"

#include "engine/animation/Tweens.h"

namespace Main::AnimationUtils {
namespace {

Pooled<TweenControllerBuilder> KeepingCallbacks() {
    auto builder = PlayableControllerBuilder::TweenBuilder();
    builder->DontClearOnComplete().DontClearOnKill();
    return builder;
}

}  // namespace

std::shared_ptr<TweenController> AutoReleaseController(const Tween& tween, TweenController::Callback onCompletion) {
    return KeepingCallbacks()->AddOnCompletion(std::move(onCompletion)).Build(tween);
}

std::shared_ptr<TweenController> ManualReleaseController(const Tween& tween) {
    return KeepingCallbacks()->DontReleaseAfterPlayed().Build(tween);
}

ProgressCallback AnimationRatioCase(float total, std::vector<RatioEntry> entries) {
    if (entries.empty()) return [](float) {};

    float sum = 0;
    for (const auto& entry : entries) sum += entry.weight;
    for (auto& entry : entries) entry.weight /= sum;

    return [total, entries = std::move(entries)](float progress) {
        float rest = progress / total;
        auto entry = entries.begin();
        for (; rest > entry->weight && entry + 1 != entries.end(); ++entry) rest -= entry->weight;
        if (entry->callback) entry->callback(rest / entry->weight);
    };
}

Tween NullTween() {
    return Tweens::Value(nullptr, ZeroGetter, [](float) {}, 1.F, 0);
}

}  // namespace Main::AnimationUtils

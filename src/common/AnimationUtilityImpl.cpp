#include "common/AnimationUtilityImpl.h"

#include "SimpleFramework/common/ScopeExit.h"
#include "common/AnimationUtils.h"

namespace Main {

Task<EPlayResult> AnimationUtilityImpl::AniAwaiter(Tween tween, AnimationGroup group) {
    const auto controller = AnimationUtils::ManualReleaseController(tween);
    groups[group.key].push_back(controller);
    const ScopeExit leave([&] {
        // If `KillAni` has taken it out of the group, it has also given it up.
        if (Remove(group.key, *controller)) controller->Dispose();
    });
    co_return co_await controller->GetAwater();
}

void AnimationUtilityImpl::AniFireAndForget(const Tween& tween, const AnimationGroup& group) {
    const auto controller = AnimationUtils::AutoReleaseController(
        tween, [this, key = group.key](const IPlayableController& finished) { Remove(key, finished); });
    groups[group.key].push_back(controller);
    controller->FireAndForget();
}

void AnimationUtilityImpl::KillAni(const AnimationGroup& group) {
    // A copy, because stopping one resumes its awaiter, which may start or stop others.
    for (const auto& controller : std::vector(groups[group.key])) {
        if (Remove(group.key, *controller)) controller->Stop();
    }
}

bool AnimationUtilityImpl::Remove(const std::string& key, const IPlayableController& controller) {
    return std::erase_if(groups[key], [&](const auto& member) { return member.get() == &controller; }) > 0;
}

}  // namespace Main

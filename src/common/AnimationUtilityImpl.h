// Keeps the running animations of each group.
#pragma once

#include <map>
#include <vector>

#include "common/IAnimationUtility.h"

namespace Main {

class AnimationUtilityImpl final : public Object, public IAnimationUtility {
public:
    Task<EPlayResult> AniAwaiter(Tween tween, AnimationGroup group) override;
    void AniFireAndForget(const Tween& tween, const AnimationGroup& group) override;
    void KillAni(const AnimationGroup& group) override;

private:
    /// False when the controller was not in the group.
    bool Remove(const std::string& key, const IPlayableController& controller);

    /// Each in the order in which its animations began.
    std::map<std::string, std::vector<std::shared_ptr<IPlayableController>>> groups;
};

}  // namespace Main

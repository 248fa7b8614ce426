#pragma once

#include "common/Main.h"
#include "engine/core/Task.h"
#include "engine/scene/Component.h"

namespace Main {

/// The moments at which the game asks for an interstitial. Analytics reports them by these names.
enum class EInterAdPos { round_end, game_end, new_game };

/// Decides when advertisements appear.
class IADSystem {
public:
    virtual ~IADSystem() = default;

    /// Starts the ad SDK, with `component` hosting the wait for it. The banner follows by itself.
    virtual void InitAD(Component& component) = 0;
    /// True when an interstitial was shown and has been dismissed; false, usually at once, when none was.
    virtual Task<bool> ShowInterAd() = 0;
};

}  // namespace Main

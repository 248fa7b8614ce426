/*
 * Waits for the ad system's answer and reports the given position only if it is true.
 */
#include "progress/popup/Interstitial.h"

#include "engine/core/Architecture.h"
#include "services/analytics/IAppDataCollectSystem.h"

namespace Main {

Task<> ShowInterstitial(EInterAdPos position) {
    if (co_await GetSystem<IADSystem>()->ShowInterAd()) GetSystem<IAppDataCollectSystem>()->InterAdSuccess(position);
}

}  // namespace Main

// The break for an advertisement between two rounds or two battles.
#pragma once

#include "services/ads/IADSystem.h"

namespace Main {

/// Shows an interstitial if the ad policy allows one now, and reports it once it has been dismissed.
Task<> ShowInterstitial(EInterAdPos position);

}  // namespace Main

#pragma once

#include <string>

#include "services/ads/IADSystem.h"

namespace Main {

/// Reports the game's moments to analytics, one operation for each event. Each reads its figures when it is called.
class IAppDataCollectSystem {
public:
    virtual ~IAppDataCollectSystem() = default;

    /// `expValue` is the experience gained in the round.
    virtual void RoundResult(int expValue) = 0;
    /// `rank` is the human's, counted from 0.
    virtual void GameResult(int rank) = 0;
    virtual void LevelUp() = 0;
    virtual void AppLaunch() = 0;
    /// `rateType` is "5star", "feedback", "cancel" or "notnow".
    virtual void PopoverRate(const std::string& rateType) = 0;
    /// Steps 0 to 2 are the guide's pages; any other is its closing.
    virtual void GuideSteps(int step) = 0;
    virtual void InterAdSuccess(EInterAdPos pos) = 0;
    virtual void SendAttributionPlatform(const std::string& attributionPlatform) = 0;
    /// Reports the first answer, and after that only changes.
    virtual void SendIsOfferWallUser(bool isOfferWallUser) = 0;
};

}  // namespace Main

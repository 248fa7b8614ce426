#pragma once

#include "engine/core/Architecture.h"
#include "services/analytics/IAppDataCollectSystem.h"

namespace Main {

class AnalyticsComponent;

/// Turns each moment into a named event with the text parameters "para_1", "para_2" and so on.
class ServiceAppDataCollectSystemImpl : public System, public IAppDataCollectSystem {
public:
    void RoundResult(int expValue) override;
    void GameResult(int rank) override;
    void LevelUp() override;
    void AppLaunch() override;
    void PopoverRate(const std::string& rateType) override;
    void GuideSteps(int step) override;
    void InterAdSuccess(EInterAdPos pos) override;
    void SendAttributionPlatform(const std::string& attributionPlatform) override;
    void SendIsOfferWallUser(bool isOfferWallUser) override;

    /// `namesAndValues` alternate.
    void SendServiceEvent(std::string eventName, std::vector<std::string> namesAndValues);

    /// Set by the component. While there is none, events are dropped.
    Ref<AnalyticsComponent> analyticsComponent;

private:
    template <class... Values>
    void SendNumbered(std::string eventName, const Values&... values);
};

}  // namespace Main

/*
 * Checks which analytics events leave the game, with what values and in what order. The system
 * under test hands its events to a component, which sends them to the client once the dependency
 * check has been answered. A recording client stands in for the real service and keeps that answer
 * open until StartService gives it, so a test can act before, during and after the wait.
 */
#include "services/ServiceHosts.h"
#include "services/ServicesTest.h"
#include "services/analytics/AnalyticsComponent.h"

namespace Main {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct RecordingAnalytics : IAnalyticsClient {
    // The callback is stored rather than called, which leaves the component waiting until the test
    // picks a status.
    void CheckAndFixDependencies(std::function<void(EDependencyStatus)> callback) override { answer = callback; }
    const AnalyticsApp& DefaultApp() const override { return app; }
    void LogEvent(std::string name, std::vector<AnalyticsParameter> parameters) override {
        // Parameters must be named para_1, para_2 and so on, starting at 1 for each event. The
        // values are appended to the name, so a single string comparison covers an entire event.
        for (int number = 1; const auto& parameter : parameters) {
            EXPECT_EQ(parameter.name, fmt::format("para_{}", number++));
            name += " " + parameter.value;
        }
        events.push_back(name);
    }

    AnalyticsApp app;
    std::function<void(EDependencyStatus)> answer;
    /// Each is the name and then the values.
    std::vector<std::string> events;
};

class AnalyticsTest : public ServicesTest {
protected:
    // Ownership passes to the service hosts. The raw pointer is kept to inspect the client and
    // must not be deleted here.
    AnalyticsTest() { ServiceHosts::Current().analytics.reset(client); }

    void StartService(EDependencyStatus status = EDependencyStatus::Available) {
        // A stored answer means that a component is already waiting, and a second one must not be
        // placed. Otherwise Place has to run the dependency check before it returns, because the
        // next line calls the stored callback.
        if (!client->answer) Place<AnalyticsComponent>();
        client->answer(status);
        Step();
    }

    RecordingAnalytics* client = new RecordingAnalytics;
    IAppDataCollectSystem& analytics = *GetSystem<IAppDataCollectSystem>();
};

TEST_F(AnalyticsTest, EventsCarryTheModelsFigures) {
    StartService();
    auto& rules = *GetModel<IBattleRuleInfo>();
    for (auto* rule : {&rules.AllowPlusAccumulate(), &rules.NeedCallOne(), &rules.AllowDoubleDiscardAll()})
        rule->Set(true);
    for (auto* rule : {&rules.AllowSameValue(), &rules.AllowSameDiscardAll(), &rules.AllowPunch()}) rule->Set(false);
    rules.WinValue().Set(EWinTarget::_300);
    rules.NoCallPenalty().Set(ENoCallPenalty::_2);
    GetModel<IExpInfo>()->TargetIndex().Set(6);
    GetModel<IStatisticInfo>()->TotalRound().Set(31);
    GetModel<IStatisticInfo>()->TotalGame().Set(5);
    GetModel<IBattleInfo>()->CurrentRound().Set(6);
    GetModel<IRoundInfo>()->NoCallOneCount().Set(1);
    // Seconds are cut off, not rounded: 59.9 is reported as 59.
    GetModel<IRoundInfo>()->RoundTimes().Set(59.9F);
    GetModel<IAppInfo>()->RatingTimes().Set(3);
    GetModel<IAppDataCollectInfo>()->InterAdCount().Set(4);

    analytics.AppLaunch();
    analytics.RoundResult(25);
    analytics.GameResult(1);
    // With this rule off, the uncalled count in round_result and the penalty in game_result are
    // both reported as false, and the third rule letter turns from t to f.
    rules.NeedCallOne().Set(false);
    analytics.RoundResult(25);
    analytics.GameResult(-1);
    analytics.LevelUp();
    analytics.PopoverRate("5star");
    analytics.GuideSteps(2);
    analytics.GuideSteps(5);
    analytics.InterAdSuccess(EInterAdPos::game_end);
    analytics.SendAttributionPlatform("Organic");
    // TargetIndex 6 is reported as level 7, and guide step 2 as page3, both counted from one;
    // guide step 5 becomes close.
    EXPECT_THAT(client->events,
                ElementsAre("app_launch 7 31 5 4", "round_result 31 1 25 59", "game_result 5 6 300 second tfttff 2",
                            "round_result 31 false 25 59", "game_result 5 6 300 fourth tfftff false", "level_up 7",
                            "popover_rate 5star 3", "guide_step page3", "guide_step close",
                            "interad_success 4 game_end", "attribution_platform Organic"));
}

TEST_F(AnalyticsTest, TheOfferWallAnswerIsReportedFirstAndWhenItChanges) {
    StartService();
    // The first yes is an event of its own. Repeated answers are silent, and each change names
    // both sides, so five answers give three events.
    for (const bool answer : {true, true, false, false, true}) analytics.SendIsOfferWallUser(answer);
    EXPECT_THAT(client->events, ElementsAre("offerwall_attribution yes", "offerwall_attribution_changed yes2no",
                                            "offerwall_attribution_changed no2yes"));
}

TEST_F(AnalyticsTest, EventsWaitInOrderForTheServiceOnceThereIsAComponent) {
    // No component exists yet, so this event is dropped: page1 is missing from the list at the
    // end.
    analytics.GuideSteps(0);
    auto& component = Place<AnalyticsComponent>();
    analytics.GuideSteps(1);
    // A lone para_1 has no value to go with it. The event is reported as an error and left out,
    // while those queued around it still go out in order.
    component.Send("odd", {"para_1"}).Forget();
    analytics.GuideSteps(2);
    Step(5);
    EXPECT_THAT(client->events, IsEmpty());
    StartService();
    EXPECT_THAT(client->events, ElementsAre("guide_step page2", "guide_step page3"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("odd")));
}

TEST_F(AnalyticsTest, AnUnavailableServiceGetsNothing) {
    StartService(EDependencyStatus::Unavailable);
    analytics.LevelUp();
    Step();
    EXPECT_THAT(client->events, IsEmpty());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Unavailable")));
}

}  // namespace
}  // namespace Main

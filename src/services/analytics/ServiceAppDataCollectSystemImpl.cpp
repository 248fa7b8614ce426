/*
 * Gathers figures from the game's models at the moment of an event, turns them into text and
 * passes them to AnalyticsComponent. Each event method calls SendNumbered, which numbers the
 * values by position, so reordering or inserting an argument changes what the later parameters
 * mean. Since the values are already text, an event held back until the service is ready still
 * carries the figures of its moment.
 */
#include "services/analytics/ServiceAppDataCollectSystemImpl.h"

#include "engine/core/EnumNames.h"
#include "progress/model/IAppInfo.h"
#include "progress/model/IExpInfo.h"
#include "progress/model/IStatisticInfo.h"
#include "rules/round/IBattleInfo.h"
#include "rules/round/IBattleRuleInfo.h"
#include "rules/round/IRoundInfo.h"
#include "services/analytics/AnalyticsComponent.h"
#include "services/analytics/IAppDataCollectInfo.h"
#include "services/analytics/RuleSwitches.h"

namespace Main {
namespace {

/// The name at `index`, or the last one for any index that has none.
std::string_view NameAt(int index, std::initializer_list<std::string_view> names) {
    const auto last = static_cast<int>(names.size()) - 1;
    // The last name also serves as the fallback, so with four names 3, 7 and -1 all give the
    // fourth. The list must not be empty.
    return std::data(names)[index >= 0 && index < last ? index : last];
}

/// A figure that only means something under the rule that ONE must be called.
std::string UnderCallOneRule(int figure) {
    // A count of 0 is sent as 0, which keeps it apart from false, the sign that the rule is off.
    return GetModel<IBattleRuleInfo>()->NeedCallOne().Get() ? std::to_string(figure) : "false";
}

std::string RuleLetters(IBattleRuleInfo& rules) {
    std::string letters;
    // One letter for each switch, in the order of RuleSwitches: with only the second and fourth
    // on, the result is ftftff.
    for (const auto* rule : RuleSwitches(rules)) letters += rule->Get() ? 't' : 'f';
    return letters;
}

int CurrentLevel() {
    return GetModel<IExpInfo>()->CurrentLevel();
}

int InterAdCount() {
    return GetModel<IAppDataCollectInfo>()->InterAdCount().Get();
}

}  // namespace

template <class... Values>
void ServiceAppDataCollectSystemImpl::SendNumbered(std::string eventName, const Values&... values) {
    std::vector<std::string> namesAndValues;
    // The values 4 and round_end become para_1, 4, para_2, round_end. At least one value is
    // needed, as an empty brace list gives the loop no type.
    for (int number = 1; const auto& value : {fmt::format("{}", values)...}) {
        namesAndValues.push_back(fmt::format("para_{}", number++));
        namesAndValues.push_back(value);
    }
    SendServiceEvent(std::move(eventName), std::move(namesAndValues));
}

void ServiceAppDataCollectSystemImpl::RoundResult(int expValue) {
    auto& round = *GetModel<IRoundInfo>();
    SendNumbered("round_result", GetModel<IStatisticInfo>()->TotalRound().Get(),
                 UnderCallOneRule(round.NoCallOneCount().Get()), expValue, static_cast<int>(round.RoundTimes().Get()));
}

void ServiceAppDataCollectSystemImpl::GameResult(int rank) {
    auto& rules = *GetModel<IBattleRuleInfo>();
    SendNumbered("game_result", GetModel<IStatisticInfo>()->TotalGame().Get(),
                 GetModel<IBattleInfo>()->CurrentRound().Get(), WinTargetExt::ToValue(rules.WinValue().Get()),
                 NameAt(rank, {"first", "second", "third", "fourth"}), RuleLetters(rules),
                 UnderCallOneRule(NoCallPenaltyExt::DrawNum(rules.NoCallPenalty().Get())));
}

void ServiceAppDataCollectSystemImpl::LevelUp() {
    SendNumbered("level_up", CurrentLevel());
}

void ServiceAppDataCollectSystemImpl::AppLaunch() {
    auto& statistics = *GetModel<IStatisticInfo>();
    SendNumbered("app_launch", CurrentLevel(), statistics.TotalRound().Get(), statistics.TotalGame().Get(),
                 InterAdCount());
}

void ServiceAppDataCollectSystemImpl::PopoverRate(const std::string& rateType) {
    SendNumbered("popover_rate", rateType, GetModel<IAppInfo>()->RatingTimes().Get());
}

void ServiceAppDataCollectSystemImpl::GuideSteps(int step) {
    SendNumbered("guide_step", NameAt(step, {"page1", "page2", "page3", "close"}));
}

void ServiceAppDataCollectSystemImpl::InterAdSuccess(EInterAdPos pos) {
    SendNumbered("interad_success", InterAdCount(), pos);
}

void ServiceAppDataCollectSystemImpl::SendAttributionPlatform(const std::string& attributionPlatform) {
    SendNumbered("attribution_platform", attributionPlatform);
}

void ServiceAppDataCollectSystemImpl::SendIsOfferWallUser(bool isOfferWallUser) {
    auto& reported = GetModel<IAppDataCollectInfo>()->IsOfferWallUser();
    const auto answer = isOfferWallUser ? EIsOfferWallUser::True : EIsOfferWallUser::False;
    // After None, true sends yes; after True, false sends yes2no; an unchanged answer sends
    // nothing.
    if (reported.Get() == EIsOfferWallUser::None) {
        SendNumbered("offerwall_attribution", isOfferWallUser ? "yes" : "no");
    } else if (reported.Get() != answer) {
        SendNumbered("offerwall_attribution_changed", isOfferWallUser ? "no2yes" : "yes2no");
    }
    // Stored after the comparison, which needs the previous answer.
    reported.Set(answer);
}

void ServiceAppDataCollectSystemImpl::SendServiceEvent(std::string eventName, std::vector<std::string> namesAndValues) {
    // Forget lets the caller go on while the task waits for the service.
    if (analyticsComponent) analyticsComponent->Send(std::move(eventName), std::move(namesAndValues)).Forget();
}

}  // namespace Main

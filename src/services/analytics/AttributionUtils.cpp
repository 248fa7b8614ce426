/*
 * Looks the win count up, as decimal text, among the configured milestones and tracks the token
 * found; other counts send nothing.
 */
#include "services/analytics/AttributionUtils.h"

#include "services/ServiceHosts.h"
#include "services/ServiceSettings.h"

namespace Main {

void AttributionUtils::SendWinCounts(int winCount) {
    const auto& tokens = Service<ServiceSettings>().winCountTokens;
    if (const auto milestone = tokens.find(std::to_string(winCount)); milestone != tokens.end()) {
        ServiceHosts::Current().attribution->TrackEvent(milestone->second);
    }
}

}  // namespace Main

/*
 * Checks the analytics service's dependencies once and lets events go out when the check succeeds.
 * Awake makes the component known to the system that builds the events, then starts the check. Its
 * result completes app on the main thread, which releases the Send calls that are waiting there.
 */
#include "services/analytics/AnalyticsComponent.h"

#include "common/Log.h"
#include "engine/core/EnumNames.h"
#include "engine/core/MainThread.h"
#include "services/ServiceHosts.h"
#include "services/analytics/ServiceAppDataCollectSystemImpl.h"

namespace Main {

Task<> AnalyticsComponent::Send(std::string eventName, std::vector<std::string> namesAndValues) {
    if (!co_await app.Completion()) co_return;
    if (namesAndValues.size() % 2 != 0) {
        Log::E("AnalyticsEvent", "参数不匹配: " + eventName);
        co_return;
    }
    std::vector<AnalyticsParameter> parameters;
    // Takes the list two by two: para_1, 7, para_2, close gives two parameters.
    for (std::size_t i = 0; i < namesAndValues.size(); i += 2)
        parameters.push_back({namesAndValues[i], namesAndValues[i + 1]});
    ServiceHosts::Current().analytics->LogEvent(std::move(eventName), std::move(parameters));
}

void AnalyticsComponent::Awake() {
    if (auto* system = dynamic_cast<ServiceAppDataCollectSystemImpl*>(GetSystem<IAppDataCollectSystem>())) {
        system->analyticsComponent = this;
    }
    ServiceHosts::Current().analytics->CheckAndFixDependencies(
        [self = Ref(this), mainThread = MainThread()](EDependencyStatus status) {
            // The callback only posts, and the reference is tested on the main thread, as the
            // component may be gone by then.
            mainThread.Post([self, status] {
                if (self) self->OnDependenciesChecked(status);
            });
        });
}

void AnalyticsComponent::OnDependenciesChecked(EDependencyStatus status) {
    if (status == EDependencyStatus::Available) {
        Debug::Log("The analytics service is ready");
        app.SetResult(&ServiceHosts::Current().analytics->DefaultApp());
    } else {
        Debug::LogError(fmt::format("The analytics service's dependencies are not in place: {}", status));
        app.SetResult(nullptr);
    }
}

}  // namespace Main

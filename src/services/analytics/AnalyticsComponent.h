#pragma once

#include "engine/scene/Component.h"
#include "services/ServiceClients.h"

namespace Main {

/// Starts the analytics service when it is created, and holds events back until the service is ready. There is one in
/// the boot scene.
class AnalyticsComponent : public Component {
public:
    /// `namesAndValues` alternate. Nothing is sent when the service turns out to be unavailable.
    Task<> Send(std::string eventName, std::vector<std::string> namesAndValues);

protected:
    void Awake() override;

private:
    void OnDependenciesChecked(EDependencyStatus status);

    /// Null when the service is unavailable.
    CompletionSource<const AnalyticsApp*> app;
};

}  // namespace Main

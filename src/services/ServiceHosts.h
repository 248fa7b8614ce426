#pragma once

#include "engine/core/Runtime.h"
#include "services/ServiceClients.h"
#include "services/java/IJavaHost.h"

namespace Main {

/// Everything outside the game that the services talk to. It starts with the local hosts; a port or a test puts its own
/// in their place before the game first uses them.
struct ServiceHosts {
    ServiceHosts();

    static ServiceHosts& Current() { return Service<ServiceHosts>(); }

    std::unique_ptr<IJavaHost> java;
    std::unique_ptr<IAnalyticsClient> analytics;
    std::unique_ptr<IAttributionClient> attribution;
    std::unique_ptr<IRemoteConfigClient> remoteConfig;
};

}  // namespace Main

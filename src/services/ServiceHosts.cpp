/*
 * Builds the local host of each outside service from the launch options and ServiceSettings, so
 * the runtime has to exist before ServiceHosts is first asked for.
 */
#include "services/ServiceHosts.h"

#include "services/ServiceSettings.h"
#include "services/local/LocalAnalytics.h"
#include "services/local/LocalAttribution.h"
#include "services/local/LocalJavaHost.h"

namespace Main {

// Putting another host in place destroys the one made here, so a reference taken earlier must not
// be used afterwards.
ServiceHosts::ServiceHosts() {
    const auto& options = Runtime::Current().Options();
    const auto& settings = Service<ServiceSettings>();
    java = std::make_unique<LocalJavaHost>(options.languageCode, settings.placeholderAds);
    analytics = std::make_unique<LocalAnalytics>(options.dataDir);
    attribution =
        std::make_unique<LocalAttribution>(Attribution{settings.attributionNetwork, settings.attributionCampaign});
    remoteConfig = std::make_unique<LocalRemoteConfig>(settings.remoteFlags);
}

}  // namespace Main

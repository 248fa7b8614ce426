/*
 * Downloads a bundle in a coroutine and logs one text out of it; a failed download, a malformed
 * bundle and an absent entry all end in the same handler.
 */
#include "devtools/scenes/DownloadBundle.h"

#include "devtools/scenes/AssetBundle.h"
#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Http.h"
#include "services/ServiceSettings.h"

namespace Main {

Task<> DownloadBundle::Fetch() {
    try {
        const AssetBundle bundle(co_await Download(Service<ServiceSettings>().testBundleAddress));
        Debug::Log(bundle.LoadText("Assets/Resources_moved/AssetVerInfo-v2.json"));
    } catch (const std::exception& error) {
        Debug::Log(std::string("Not Success: ") + error.what());
    }
    // Reached after a failure as well, so that IsDone() does not stay false.
    isDone = true;
}

}  // namespace Main

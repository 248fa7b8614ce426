// The resource system on the engine's asset loader.
#pragma once

#include <map>
#include <vector>

#include "SimpleFramework/common/WaitingList.h"
#include "app/service/IResourcesSystem.h"
#include "engine/core/Architecture.h"

namespace Main {

class AssetResourceSystemImpl final : public IResourcesSystem, public System {
public:
    Task<> WaitResourceLoaded() override;
    void ReleaseGroupResource(EResourceGroup group) override;
    void ReleaseResource(const std::string& path);

private:
    void Track(const std::string& path, EResourceGroup group, AssetHandle handle) override;
    Task<> CountWhileLoading(AssetHandle handle);

    /// The latest load of each key. Whoever got the asset of an earlier one keeps it alive on their own.
    std::map<std::string, AssetHandle> handles;
    std::map<EResourceGroup, std::vector<std::string>> groups;
    int loadingResources = 0;
    WaitingList waiters;
};

}  // namespace Main

// Loads assets by key, keeps them until their group is released, and says when no load is in flight.
#pragma once

#include <string>

#include "common/Main.h"
#include "engine/scene/Assets.h"

namespace Main {

enum class EResourceGroup { Config, Battle, UI, Localization };

class IResourcesSystem {
public:
    virtual ~IResourcesSystem() = default;

    /// Fails with the loader's error when the asset is missing or broken.
    template <class T>
    Task<Asset<T>> LoadResourceAsync(const std::string& path, EResourceGroup group) {
        const AssetHandle handle = Assets::Load<T>(path);
        Track(path, group, handle);
        return handle.As<T>();
    }

    /// Completes at once when nothing is loading, and otherwise one frame after that next holds. A load that starts
    /// in between is not waited for.
    virtual Task<> WaitResourceLoaded() = 0;

    virtual void ReleaseGroupResource(EResourceGroup group) = 0;

protected:
    /// Counts a load that has just begun, and files it under its key and group.
    virtual void Track(const std::string& path, EResourceGroup group, AssetHandle handle) = 0;
};

}  // namespace Main

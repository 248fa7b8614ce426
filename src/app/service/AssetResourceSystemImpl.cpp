/*
 * Keeps the handle of each load by key and counts the loads in flight. The base class's load
 * method calls Track, which starts the counting and files the handle. The load that brings the
 * count to 0 wakes the waiters.
 */
#include "app/service/AssetResourceSystemImpl.h"

namespace Main {

Task<> AssetResourceSystemImpl::WaitResourceLoaded() {
    return loadingResources == 0 ? Task<>() : waiters.Wait();
}

void AssetResourceSystemImpl::ReleaseGroupResource(EResourceGroup group) {
    // Takes the list out of the map, so the group starts afresh. A key listed twice does no harm,
    // since erasing an absent one does nothing.
    const auto released = groups.extract(group);
    if (!released) return;
    for (const std::string& path : released.mapped()) ReleaseResource(path);
}

void AssetResourceSystemImpl::ReleaseResource(const std::string& path) {
    handles.erase(path);
}

void AssetResourceSystemImpl::Track(const std::string& path, EResourceGroup group, AssetHandle handle) {
    // Passed by value: the counting coroutine holds its own copy, untouched by the move below.
    CountWhileLoading(handle).Forget();
    handles[path] = std::move(handle);
    groups[group].push_back(path);
}

Task<> AssetResourceSystemImpl::CountWhileLoading(AssetHandle handle) {
    ++loadingResources;
    try {
        co_await handle;
    } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch)
        // A failed load is over as well. Its error goes to whoever asked for it.
    }
    if (--loadingResources == 0) waiters.ReleaseNextFrame().Forget();
}

}  // namespace Main

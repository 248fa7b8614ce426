#pragma once

#include <atomic>
#include <mutex>

#include "services/java/IJavaHost.h"

namespace Main {

/// The SDK's ad objects and their making: the part of the bridge that the main thread, the UI thread and the SDK's
/// threads share. Work under way keeps it alive, so the game may quit at any moment.
class AdObjects : public std::enable_shared_from_this<AdObjects> {
public:
    explicit AdObjects(IJavaHost& java);

    /// Has the UI thread create the ad objects. Any thread may ask; only the first request counts.
    void InitialAdManager();
    /// Whether the creation has ended, well or not, and the SDK's mediation has started.
    bool IsReady() const { return adCreatingFinished && maxFinished; }

    // Null until they are created, and for good when that fails.
    JavaObject Banner() const;
    JavaObject Interstitial() const;

    const JavaObject activity;
    const JavaObject admanager;

private:
    void CreateOnUiThread(const JavaObject& mediationListener);
    void Keep(JavaObject& field, JavaObject object);

    IJavaHost& java;
    std::atomic<bool> adCreating = false;
    std::atomic<bool> adCreatingFinished = false;
    std::atomic<bool> maxFinished = false;

    mutable std::mutex mutex;
    JavaObject adview;
    JavaObject interad;
    JavaObject nativead;
};

}  // namespace Main

#pragma once

#include <atomic>

#include "services/java/IJavaHost.h"
#include "services/local/LocalAdSdk.h"

namespace Main {

/// The Java side on a desktop: a real UI thread, and stand-ins for the classes that the game calls.
class LocalJavaHost : public IJavaHost {
public:
    LocalJavaHost(const std::string& languageCode, bool servesPlaceholderAds);
    ~LocalJavaHost() override;

    JavaObject FindClass(std::string_view name) override;
    void RunOnUiThread(std::function<void()> work) override { uiThread.Post(std::move(work)); }
    void SetDebugTracing(bool on) override { tracing = on; }

private:
    LocalAdSdk adSdk;
    std::vector<JavaObject> classes;
    std::atomic<bool> tracing = false;
    WorkerThread uiThread;
};

}  // namespace Main

#pragma once

#include "services/java/JavaObject.h"

namespace Main {

/// The Java classes that the game reaches for.
namespace JavaClasses {
inline constexpr std::string_view Player = "com.vantor.player.PlayerActivity";
inline constexpr std::string_view Locale = "java.util.Locale";
inline constexpr std::string_view Consent = "com.utility.consent.ConsentUtility";
inline constexpr std::string_view ConfigUtility = "com.utility.ConfigUtility";
inline constexpr std::string_view AdManager = "com.utility.ad.AdManager";
inline constexpr std::string_view AdViewClient = "com.utility.ad.view.AdViewClient";
inline constexpr std::string_view AnalyticsReporter = "com.utility.analytics.AnalyticsReporter";
}  // namespace JavaClasses

/// The platform's Java side. Any thread may call it, and it has stopped its own threads by the time it is destroyed.
class IJavaHost {
public:
    virtual ~IJavaHost() = default;

    /// Throws `JavaError` when there is no such class.
    virtual JavaObject FindClass(std::string_view name) = 0;
    /// Queues `work` for the UI thread. Work that is posted while the host shuts down is dropped.
    virtual void RunOnUiThread(std::function<void()> work) = 0;
    /// Whether every look-up is written to the log.
    virtual void SetDebugTracing(bool on) = 0;

    template <class... Arguments>
    JavaObject New(std::string_view className, const Arguments&... arguments) {
        return FindClass(className).Call<JavaObject>(Constructor, arguments...);
    }
    JavaObject CurrentActivity() { return FindClass(JavaClasses::Player).Get<JavaObject>("currentActivity"); }

    /// The name under which a class answers `New`.
    static constexpr const char* Constructor = "<init>";
};

}  // namespace Main

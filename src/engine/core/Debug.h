// The engine's log. It belongs to the process, not to a runtime, and may be written from any thread.
#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace Engine {

enum class ELogLevel { Info, Warning, Error };

namespace Debug {
void Log(std::string_view text);
void LogWarning(std::string_view text);
void LogError(std::string_view text);

/// The message of a caught error.
std::string Describe(const std::exception_ptr& error);

/// Runs a callback for a caller that must go on whatever happens: an error is logged instead of thrown.
template <class F>
void Guarded(F&& callback) noexcept {
    try {
        std::forward<F>(callback)();
    } catch (...) {
        LogError(Describe(std::current_exception()));
    }
}
}  // namespace Debug

/// Receives the log while it lives. The newest sink hides the older ones; with none, errors go to stderr.
class LogSink {
public:
    using Writer = std::function<void(ELogLevel, std::string_view)>;

    explicit LogSink(Writer writer);
    ~LogSink();
    LogSink(const LogSink&) = delete;
    LogSink& operator=(const LogSink&) = delete;

private:
    Writer writer;
};

}  // namespace Engine

// A way to watch the log without hiding it from its sink.
#pragma once

#include "engine/core/Debug.h"

namespace Engine {

/// While it lives, it sees every line before the sink does, on the thread that wrote it. It must not log.
class LogFilter {
public:
    /// Gives the level at which the line goes on.
    using Filter = std::function<ELogLevel(ELogLevel, std::string_view)>;

    explicit LogFilter(Filter filter);
    ~LogFilter();
    LogFilter(const LogFilter&) = delete;
    LogFilter& operator=(const LogFilter&) = delete;

private:
    Filter filter;
};

}  // namespace Engine

#pragma once

namespace Engine {

/// Discards what is written to stderr while it lives. Sound and graphics libraries complain there, at length, of every
/// device that they try and do not find.
class QuietStderr {
public:
    QuietStderr();
    ~QuietStderr();
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int original;
};

}  // namespace Engine

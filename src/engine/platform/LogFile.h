// The log of a game that a person is playing: everything goes to a file, and only errors reach the terminal.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "engine/core/Debug.h"

namespace Engine {

/// Receives the log while it lives. A file that is full becomes "<name>.old" and a new one begins, so the log never
/// takes more than twice its capacity. A file that cannot be written is done without.
class LogFile {
public:
    static constexpr std::uintmax_t DefaultCapacity = 256 * 1024;

    explicit LogFile(std::filesystem::path path, std::uintmax_t capacity = DefaultCapacity);

private:
    void Write(ELogLevel level, std::string_view text);
    void StartAnew();

    std::filesystem::path path;
    std::uintmax_t capacity;
    std::ofstream file;
    LogSink sink;
};

}  // namespace Engine

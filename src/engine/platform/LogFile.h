// The log of a game that a person is playing: everything goes to a file, and only errors reach the terminal.
#pragma once

#include <cstdint>
#include <filesystem>

#include "engine/core/Debug.h"
#include "engine/platform/CappedFile.h"

namespace Engine {

/// Receives the log while it lives.
class LogFile {
public:
    static constexpr std::uintmax_t DefaultCapacity = std::uintmax_t{256} * 1024;

    explicit LogFile(std::filesystem::path path, std::uintmax_t capacity = DefaultCapacity);

private:
    void Write(ELogLevel level, std::string_view text);

    CappedFile file;
    LogSink sink;
};

}  // namespace Engine

/*
 * Writes each log message to a capped file with its local time and level, and repeats errors on
 * the terminal.
 */
#include "engine/platform/LogFile.h"

#include <fmt/chrono.h>

#include <iostream>

#include "engine/core/EnumNames.h"

namespace Engine {

// The sink captures this, so the object must stay where it was built.
LogFile::LogFile(std::filesystem::path path, std::uintmax_t capacity)
    : file(std::move(path), capacity), sink([this](ELogLevel level, std::string_view text) { Write(level, text); }) {}

void LogFile::Write(ELogLevel level, std::string_view text) {
    if (level == ELogLevel::Error) std::cerr << text << '\n';
    file.AppendLine(fmt::format("{:%F %T} {}: {}", fmt::localtime(std::time(nullptr)), level, text));
}

}  // namespace Engine

#include "engine/platform/LogFile.h"

#include <fmt/chrono.h>

#include <iostream>

#include "engine/core/EnumNames.h"

namespace Engine {

LogFile::LogFile(std::filesystem::path path, std::uintmax_t capacity)
    : path(std::move(path)),
      capacity(capacity),
      file(this->path, std::ios::app | std::ios::ate),
      sink([this](ELogLevel level, std::string_view text) { Write(level, text); }) {}

void LogFile::Write(ELogLevel level, std::string_view text) {
    if (level == ELogLevel::Error) std::cerr << text << '\n';
    if (!file) return;

    const auto line = fmt::format("{:%F %T} {}: {}\n", fmt::localtime(std::time(nullptr)), level, text);
    if (static_cast<std::uintmax_t>(file.tellp()) + line.size() > capacity) StartAnew();
    file << line << std::flush;
}

void LogFile::StartAnew() {
    file.close();
    std::error_code ignored;
    std::filesystem::rename(path, path.string() + ".old", ignored);
    file.open(path, std::ios::trunc);
}

}  // namespace Engine

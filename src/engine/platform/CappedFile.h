#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string_view>

namespace Engine {

/// A file of lines that never takes more than twice its capacity: when it is full it becomes "<name>.old" and a new one
/// begins. A file that cannot be written is done without.
class CappedFile {
public:
    CappedFile(std::filesystem::path path, std::uintmax_t capacity) : path(std::move(path)), capacity(capacity) {}

    void AppendLine(std::string_view line);

private:
    std::filesystem::path path;
    std::uintmax_t capacity;
    std::ofstream file;
};

}  // namespace Engine

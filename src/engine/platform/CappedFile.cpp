/*
 * Appends lines to a file opened on first use, flushing each one and starting a new file before
 * the capacity is passed.
 */
#include "engine/platform/CappedFile.h"

namespace Engine {

void CappedFile::AppendLine(std::string_view line) {
    if (!file.is_open()) file.open(path, std::ios::app | std::ios::ate);
    if (!file) return;

    // The >= leaves room for the line break.
    if (static_cast<std::uintmax_t>(file.tellp()) + line.size() >= capacity) {
        file.close();
        std::error_code ignored;
        std::filesystem::rename(path, path.string() + ".old", ignored);
        file.open(path, std::ios::trunc);
    }
    file << line << '\n' << std::flush;
}

}  // namespace Engine

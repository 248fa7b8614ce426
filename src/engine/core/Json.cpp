/*
 * Parses a file straight from its stream; one that does not open throws with its path, while
 * malformed JSON throws the library's parse error.
 */
#include "engine/core/Json.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace Engine {

Json ReadJsonFile(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream) throw std::runtime_error("cannot read " + file.string());
    return Json::parse(stream);
}

}  // namespace Engine

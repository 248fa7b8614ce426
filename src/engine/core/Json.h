// The JSON type of the game. Members keep the order in which they were written, which stored forms rely on.
// This header only declares it; a source that works on JSON values includes <nlohmann/json.hpp> as well.
#pragma once

#include <filesystem>
#include <nlohmann/json_fwd.hpp>

namespace Engine {

using Json = nlohmann::ordered_json;

/// Throws when the file cannot be read or does not parse.
Json ReadJsonFile(const std::filesystem::path& file);

}  // namespace Engine

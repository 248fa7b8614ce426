/*
 * Derives the asset folder from the executable's resolved path, once, on first use.
 */
#include "engine/core/Paths.h"

namespace Engine {

const std::filesystem::path& AssetRoot() {
    static const auto root = std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "share/vantor";
    return root;
}

}  // namespace Engine

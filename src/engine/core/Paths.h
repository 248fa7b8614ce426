// Where the program finds its files.
#pragma once

#include <filesystem>

namespace Engine {

/// The baked assets, `../share/vantor` from the executable: art/, audio/, config/, fonts/ and text/.
const std::filesystem::path& AssetRoot();

}  // namespace Engine

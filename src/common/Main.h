// The game's namespace, in which the engine's and the framework's names need no prefix.
#pragma once

namespace Engine {}

namespace SimpleFramework {
using namespace Engine;
}

namespace Main {
using namespace Engine;
using namespace SimpleFramework;
}  // namespace Main

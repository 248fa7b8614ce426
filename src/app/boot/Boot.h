#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace Engine {
class Window;
}

namespace Main {

/// Starts reading the splash, to run while a window of `size` opens (unset: one that fits the desktop), in the form
/// that such a window most likely draws it from.
void PrefetchFirstArt(std::optional<glm::ivec2> size);
/// Has the window load, behind the splash, the pictures that every game shows.
void PreloadTableArt(Engine::Window& window);

/// Starts the game in the current runtime.
void Boot();

}  // namespace Main

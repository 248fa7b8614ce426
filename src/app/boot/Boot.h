#pragma once

namespace Engine {
class Window;
}

namespace Main {

/// Starts decoding the splash, to run while the window opens.
void PrefetchFirstArt();
/// Has the window load, behind the splash, the pictures that every game shows.
void PreloadTableArt(Engine::Window& window);

/// Starts the game in the current runtime.
void Boot();

}  // namespace Main

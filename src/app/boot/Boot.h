#pragma once

namespace Engine {
class Window;
}

namespace Main {

/// Starts decoding what the first frame shows, to run while the window opens.
void PrefetchSplashArt();
/// Has the window, which must outlive the runtime, load the pictures that every game shows before they are needed.
void PreloadTableArt(Engine::Window& window);

/// Starts the game in the current runtime.
void Boot();

}  // namespace Main

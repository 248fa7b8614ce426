#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/render/Renderer.h"

struct SDL_Window;
union SDL_Event;

namespace Engine {

struct WindowOptions {
    std::string title;
    /// Unset: a portrait window that fits the desktop.
    std::optional<glm::ivec2> size;
    /// Needs no display, and is good only for `Capture`.
    bool offscreen = false;
    /// Draws every page from its pixels, at the size that it would be drawn from in blocks, to compare the two.
    bool plainPixels = false;
};

/// The width of the logical screen that goes with a window of this size.
int ScreenWidthFor(glm::ivec2 windowSize);

/// The game's window and graphics context. It serves whichever runtime is current, and may outlive it.
class Window {
public:
    /// Throws a one-line explanation when there is no display or no OpenGL ES 3.
    explicit Window(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    glm::ivec2 Size() const;
    /// Of the display that the window is on, in frames a second.
    int RefreshRate() const;

    /// Feeds `Input` with what the user has done since the last call. Closing the window quits the runtime.
    void PumpEvents();
    /// See `Renderer::Preload`.
    void Preload(const Texture& texture) { renderer.Preload(texture); }
    /// Starts decoding a texture's file at the size that this window needs of it.
    void Prefetch(const Texture& texture) const { renderer.Prefetch(texture); }
    /// What the textures take in the graphics context, and the most that they have taken at once.
    const TextureCache& Textures() const { return renderer.Textures(); }
    /// Whether each frame is copied to the window's surface, or drawn straight into it where that keeps its pixels.
    EKeptFrame WhereFrameIsKept() const { return renderer.WhereFrameIsKept(); }
    /// Draws the canvases where they changed and shows them, unless the window is hidden.
    void Present();
    /// Whether a frame has been shown yet.
    bool HasPresented() const { return hasPresented; }
    /// Draws the canvases into a picture of the window's size.
    Picture Capture();

private:
    /// Keeps SDL's video going.
    struct Video {
        explicit Video(bool offscreen);
        ~Video();
    };

    void Handle(const SDL_Event& event);
    Vec2 ToScreen(int x, int y) const;
    void FollowTextInput();
    const DrawList& Collect();

    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
    Renderer renderer;
    DrawList drawList;
    std::optional<Rect> textInputArea;
    bool hasPresented = false;
};

}  // namespace Engine

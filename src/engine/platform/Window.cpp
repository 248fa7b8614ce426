#include "engine/platform/Window.h"

#include <EGL/egl.h>
#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>
#include <malloc.h>

#include <algorithm>
#include <ctime>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/Paths.h"
#include "engine/core/Profiler.h"
#include "engine/platform/QuietStderr.h"
#include "engine/scene/Input.h"
#include "engine/scene/Keyboard.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Canvas.h"

#if __has_feature(address_sanitizer)
// A graphics driver holds memory in its globals, which would look leaked once it was unloaded. So it never is.
extern "C" int dlclose(void*) {
    return 0;
}

// SDL leaves its connection to the session bus open.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1";
}
#endif

namespace Engine {
namespace {

constexpr float NarrowestAspect = 9.F / 21;
constexpr float WidestAspect = 3.F / 4;
constexpr int UsualRefreshRate = 60;

std::runtime_error Failure(std::string_view what) {
    return std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

/// The largest 9:16 size that leaves room for a title bar.
glm::ivec2 SizeToFitDesktop() {
    constexpr glm::ivec2 Shape{9, 16};
    constexpr float ShareOfDesktop = 0.9F;
    SDL_Rect desktop{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const glm::ivec2 room = glm::ivec2(Vec2(desktop.w, desktop.h) * ShareOfDesktop) / Shape;
    return Shape * std::min(room.x, room.y);
}

SDL_Window* CreateWindow(const WindowOptions& options) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);

    const auto size = options.size ? *options.size : SizeToFitDesktop();
    const QuietStderr quiet;
    auto* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                    size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) throw Failure("Cannot open a window with OpenGL ES 3");
    return window;
}

SDL_GLContext CreateContext(SDL_Window* window) {
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) throw Failure("OpenGL ES 3 is not available");
    SDL_GL_SetSwapInterval(1);
    return context;
}

/// Asks that a swap leave the current surface's pixels as they were, and gives whether it will. Then each frame need
/// only redraw what changed, straight into the surface, and nothing else keeps a copy of the frame.
bool KeepPixelsAcrossSwaps() {
    const EGLDisplay display = eglGetCurrentDisplay();
    const EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
    if (display == EGL_NO_DISPLAY || surface == EGL_NO_SURFACE) return false;  // SDL drives another interface.
    EGLint behaviour = 0;
    return eglSurfaceAttrib(display, surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED) == EGL_TRUE &&
           eglQuerySurface(display, surface, EGL_SWAP_BEHAVIOR, &behaviour) == EGL_TRUE &&
           behaviour == EGL_BUFFER_PRESERVED;
}

/// Once glibc has seen a large block freed, it serves such blocks from the heap, which seldom shrinks: every decoded
/// picture would stay resident. A fixed threshold stops that.
void ReturnLargeBlocksToSystem() {
#ifdef __GLIBC__
    constexpr int LargeBlockBytes = 256 * 1024;
    mallopt(M_MMAP_THRESHOLD, LargeBlockBytes);
#endif
}

void SetIcon(SDL_Window* window) {
    if (auto* icon = IMG_Load((AssetRoot() / "art/icon.png").c_str())) {
        SDL_SetWindowIcon(window, icon);
        SDL_FreeSurface(icon);
    }
}

void FeedKey(const SDL_KeyboardEvent& event) {
    const SDL_Keycode key = event.keysym.sym;
    if (event.repeat != 0 || (key != SDLK_SPACE && key != SDLK_k)) return;
    Service<Keyboard>().Feed(key == SDLK_SPACE ? EKey::Space : EKey::K, event.state == SDL_PRESSED);
}

EEditKey EditKeyOf(SDL_Keycode key) {
    switch (key) {
        case SDLK_BACKSPACE: return EEditKey::Backspace;
        case SDLK_DELETE: return EEditKey::Delete;
        case SDLK_LEFT: return EEditKey::Left;
        case SDLK_RIGHT: return EEditKey::Right;
        case SDLK_HOME: return EEditKey::Home;
        case SDLK_END: return EEditKey::End;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return EEditKey::Enter;
        default: return EEditKey::None;
    }
}

/// With the monotonic clock's reading, which a program that launched the game can compare with its own.
void LogFirstFrame() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    Debug::Log(fmt::format("first frame {}.{:06}", now.tv_sec, now.tv_nsec / 1000));
}

}  // namespace

int ScreenWidthFor(glm::ivec2 windowSize) {
    const Vec2 size = windowSize;
    return static_cast<int>(std::lround(Screen::Height * std::clamp(size.x / size.y, NarrowestAspect, WidestAspect)));
}

Window::Video::Video(bool offscreen) {
    ReturnLargeBlocksToSystem();
    // Left to itself, SDL falls back on its offscreen driver, and the game would run with nothing to show for it.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, offscreen ? "offscreen" : "x11,wayland",
                            offscreen ? SDL_HINT_OVERRIDE : SDL_HINT_DEFAULT);
    // SDL turns signals into events, which nobody reads offscreen.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Where GLX has no driver, Xlib ends the process; EGL reports it.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    const QuietStderr quiet;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw Failure("There is no display to open a window on");
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const WindowOptions& options)
    : video(options.offscreen),
      window(CreateWindow(options), SDL_DestroyWindow),
      context(CreateContext(window.get()), SDL_GL_DeleteContext),
      renderer(CurrentRasteriser(), KeepPixelsAcrossSwaps() ? EKeptFrame::InSurface : EKeptFrame::Apart),
      drawList(renderer.TexturesPerBatch()) {
    // Pictures keep no more detail than this size shows. A window made larger later draws them a little softer.
    glm::ivec2 pixels{};
    SDL_GL_GetDrawableSize(window.get(), &pixels.x, &pixels.y);
    const Vec2 screen(ScreenWidthFor(Size()), Screen::Height);
    renderer.SetPixelsPerUnit(static_cast<float>(Letterbox(screen, pixels).height) / Screen::Height);
    if (options.plainPixels) renderer.OfferBlocks({});
    SDL_StopTextInput();
    if (!options.offscreen) SetIcon(window.get());
}

Window::~Window() = default;

glm::ivec2 Window::Size() const {
    glm::ivec2 size{};
    SDL_GetWindowSize(window.get(), &size.x, &size.y);
    return size;
}

int Window::RefreshRate() const {
    SDL_DisplayMode mode{};
    SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window.get()), &mode);
    return mode.refresh_rate > 0 ? mode.refresh_rate : UsualRefreshRate;
}

void Window::PumpEvents() {
    FollowTextInput();
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
}

void Window::Present() {
    if (SDL_GetWindowFlags(window.get()) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) return;
    const ProfiledZone zone(EZone::Present);
    glm::ivec2 pixels{};
    SDL_GL_GetDrawableSize(window.get(), &pixels.x, &pixels.y);
    if (!renderer.Present(Collect(), Screen::Size(), pixels)) return;  // The window goes on showing the last frame.
    SDL_GL_SwapWindow(window.get());
    if (!std::exchange(hasPresented, true)) LogFirstFrame();
}

Picture Window::Capture() {
    return renderer.Capture(Collect(), Screen::Size(), Size());
}

// SDL reports the first finger as the mouse, so touch needs no cases of its own.
void Window::Handle(const SDL_Event& event) {
    auto& input = Input::Current();
    switch (event.type) {
        case SDL_QUIT: Runtime::Current().Quit(); break;
        case SDL_MOUSEMOTION: input.FeedMove(ToScreen(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) input.FeedPress(ToScreen(event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) input.FeedRelease(ToScreen(event.button.x, event.button.y));
            break;
        case SDL_MOUSEWHEEL: input.FeedWheel({event.wheel.preciseX, event.wheel.preciseY}); break;
        case SDL_KEYDOWN:
            FeedKey(event.key);
            if (const auto key = EditKeyOf(event.key.keysym.sym); key != EEditKey::None) {
                input.FeedKeystroke({.key = key});
            }
            break;
        case SDL_KEYUP:
            FeedKey(event.key);
            if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) input.FeedBack();
            break;
        case SDL_TEXTINPUT:
            input.FeedComposition("");
            input.FeedKeystroke({.text = event.text.text});
            break;
        case SDL_TEXTEDITING: input.FeedComposition(event.edit.text); break;
        case SDL_WINDOWEVENT:
            // What was on screen may be gone, and the next frame may draw nothing new.
            if (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_RESTORED) {
                renderer.RedrawAll();
            }
            break;
        default: break;
    }
}

Vec2 Window::ToScreen(int x, int y) const {
    const auto area = Letterbox(Screen::Size(), Size());
    const Vec2 pixelCentre = Vec2(x - area.x, area.y + area.height - 1 - y) + 0.5F;
    return pixelCentre / Vec2(area.width, area.height) * Screen::Size();
}

void Window::FollowTextInput() {
    auto& input = Input::Current();
    if (input.textInputArea == textInputArea) return;
    textInputArea = input.textInputArea;
    if (!textInputArea) {
        SDL_StopTextInput();
        input.FeedComposition("");
        return;
    }
    const auto area = Letterbox(Screen::Size(), Size());
    const float scale = static_cast<float>(area.height) / Screen::Height;
    const glm::ivec2 corner = Vec2(textInputArea->min.x, Screen::Height - textInputArea->max.y) * scale;
    const glm::ivec2 size = textInputArea->Size() * scale;
    const SDL_Rect field{area.x + corner.x, area.y + corner.y, size.x, size.y};
    SDL_SetTextInputRect(&field);
    if (!SDL_IsTextInputActive()) SDL_StartTextInput();
}

const DrawList& Window::Collect() {
    drawList.Clear();
    DrawCanvases(drawList);
    return drawList;
}

}  // namespace Engine

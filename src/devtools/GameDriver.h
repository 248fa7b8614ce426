// Runs the whole game for a test or a tool, and works it as a player would: through the pointer and the back key.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "common/Main.h"
#include "engine/core/Runtime.h"
#include "engine/render/Renderer.h"

namespace Engine {
class AudioDevice;
class MainLoop;
class SceneObject;
class Window;
}  // namespace Engine

namespace Main {

struct DriverOptions {
    /// Empty keeps the store in memory, where a relaunch loses it.
    std::filesystem::path dataDir;
    std::string languageCode = "en";
    std::uint32_t seed = 1;
    /// Of the window or of screenshots. Unset: what fits the desktop, or 540x960 offscreen.
    std::optional<glm::ivec2> size;
    /// Plays in a window, with sound and in real time. Otherwise frames take no time, and nothing is drawn until a
    /// picture is asked for.
    bool window = false;
    /// Has the local ad host serve placeholders, whatever the settings say.
    bool placeholderAds = false;
    /// Draws every page from its pixels, never from its blocks.
    bool plainPixels = false;
};

class GameDriver {
public:
    static constexpr float FrameSeconds = 1.F / 60;

    /// Starts an empty runtime, whose store and settings can be prepared before `Launch`. Offscreen, its clock starts
    /// at a fixed date, or at the latest moment that the data folder records if that is later.
    explicit GameDriver(DriverOptions options = {});
    ~GameDriver();

    /// Boots the game. No frame has run when it returns.
    void Launch();
    /// Boots the game as for someone who has played before, so with no opening guide, and steps until the splash
    /// closes. Throws when it does not.
    void LaunchToTable();
    /// Ends the game as if its process had died, and leaves an empty runtime on the same data folder. The date goes on.
    void Quit();
    void Relaunch();
    /// As `Quit`, and the store is wiped.
    void QuitAndForget();
    /// The system's language from the next `Quit` on.
    void SetLanguage(std::string code) { options.languageCode = std::move(code); }
    /// Whether the game has asked to quit, or its window was closed. No more frames run then.
    bool HasQuit() const { return runtime->ExitCode().has_value(); }

    /// How long the frames last offscreen, as on a faster or a slower machine.
    void SetFrameSeconds(float seconds) { frameSeconds = seconds; }
    /// Of all launches together.
    std::int64_t FramesRun() const { return framesRun; }

    void Step(int frames = 1);
    void Advance(float seconds);
    /// Steps until `condition` holds; gives false when `seconds` pass first.
    [[nodiscard]] bool AdvanceUntil(const std::function<bool()>& condition, float seconds = 60);

    // Points are logical screen pixels. Each gesture returns when the game has seen all of it.
    void Tap(Vec2 point);
    /// Taps where the middle of the object is on screen, whatever may cover it.
    void Tap(const SceneObject& object);
    void Drag(Vec2 from, Vec2 to, int frames = 10);
    void Back();

    /// Draws the game as it is now.
    Picture Capture();
    /// The most that the textures have taken at once in the graphics context of the window or of the pictures.
    std::int64_t PeakTextureBytes() const;
    /// Where the window's renderer keeps the last frame; apart before there is a window.
    EKeptFrame WhereFrameIsKept() const;
    void Screenshot(const std::filesystem::path& file) { Capture().SavePng(file); }

private:
    /// Gives the date at which it ended.
    std::chrono::system_clock::time_point EndRuntime();
    /// Takes the place of the runtime there is, with the same seed.
    void StartRuntime(std::chrono::system_clock::time_point date);

    DriverOptions options;
    std::uint32_t launches = 0;
    float frameSeconds = FrameSeconds;
    std::int64_t framesRun = 0;
    std::unique_ptr<Window> window;
    std::unique_ptr<AudioDevice> audio;
    std::optional<Runtime> runtime;
    std::unique_ptr<MainLoop> loop;
};

}  // namespace Main

#include "devtools/GameDriver.h"

#include <array>
#include <charconv>

#include "app/boot/Boot.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Architecture.h"
#include "engine/core/Time.h"
#include "engine/platform/MainLoop.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Window.h"
#include "engine/scene/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Screen.h"
#include "rules/definition/Events.h"
#include "services/ServiceSettings.h"
#include "services/local/WorkerThread.h"

namespace Main {
namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, Time::TicksPerSecond>>;

constexpr glm::ivec2 OffscreenSize{540, 960};
/// Where the clock of a run on a new store starts, so that a seed gives the same run.
constexpr auto FirstDate = std::chrono::sys_days(std::chrono::year(2026) / 6 / 15) + std::chrono::hours(12);
/// The moments that the game stores, in local ticks.
constexpr std::array RecordedMoments{"ADInfoImpl.LastAdTick", "AppDataCollectInfoImpl.LastOpenTime"};
/// No run records a moment further ahead of its first date than this; a larger lead is not a moment.
constexpr Ticks LongestLead = std::chrono::years(100);

/// How far the latest moment that the store holds lies ahead of the clock.
Ticks RecordedLead() {
    const std::int64_t now = Time::LocalTicks();
    Ticks lead = Ticks::zero();
    for (const char* key : RecordedMoments) {
        const std::string text = Service<Preferences>().GetString(key);
        std::int64_t ticks = 0;
        std::from_chars(text.data(), text.data() + text.size(), ticks);
        const Ticks ahead(ticks - std::min(ticks, now));
        if (ahead <= LongestLead) lead = std::max(lead, ahead);
    }
    return lead;
}

}  // namespace

GameDriver::GameDriver(DriverOptions driverOptions) : options(std::move(driverOptions)) {
    if (options.window) {
        window = std::make_unique<Window>(
            WindowOptions{.title = "Vantor (developer)", .size = options.size, .plainPixels = options.plainPixels});
        audio = std::make_unique<AudioDevice>();
    }
    options.size = window ? window->Size() : options.size.value_or(OffscreenSize);
    // A data folder that is kept from run to run records the moments of the earlier ones, and the game would take a
    // clock that starts before them for one that was set back. Where summer time lies between the two dates, the
    // first move falls an hour short.
    auto date = std::chrono::system_clock::time_point(FirstDate);
    StartRuntime(date);
    for (int moves = 0; moves < 2 && !options.window; ++moves) {
        const Ticks lead = RecordedLead();
        if (lead == Ticks::zero()) break;
        date += std::chrono::duration_cast<std::chrono::system_clock::duration>(lead);
        StartRuntime(date);
    }
    if (window) PreloadTableArt(*window);
}

GameDriver::~GameDriver() = default;

void GameDriver::Launch() {
    if (options.placeholderAds) Service<ServiceSettings>().placeholderAds = true;
    Boot();
}

void GameDriver::LaunchToTable() {
    Service<Preferences>().SetString("AppInfoImpl.IsFirstAppLaunch", "False");
    bool splashClosed = false;
    const auto listening = RegisterEvent<UIEvents::CloseSplash>([&](const auto&) { splashClosed = true; });
    Launch();
    if (!AdvanceUntil([&] { return splashClosed; })) throw std::runtime_error("The game did not get past its splash");
}

void GameDriver::Quit() {
    const auto date = EndRuntime();
    ++launches;
    StartRuntime(date);
}

void GameDriver::QuitAndForget() {
    const auto date = EndRuntime();
    if (!options.dataDir.empty()) std::filesystem::remove(options.dataDir / "prefs.db");
    ++launches;
    StartRuntime(date);
}

void GameDriver::Relaunch() {
    Quit();
    Launch();
}

void GameDriver::Step(int frames) {
    for (int frame = 0; frame < frames && !HasQuit(); ++frame) {
        if (loop) {
            loop->Step();
        } else {
            runtime->Step(frameSeconds);
        }
        ++framesRun;
    }
}

void GameDriver::Advance(float seconds) {
    static_cast<void>(AdvanceUntil([] { return false; }, seconds));
}

bool GameDriver::AdvanceUntil(const std::function<bool()>& condition, float seconds) {
    const double end = Time::Elapsed(EClock::Unscaled) + seconds - frameSeconds / 2;
    while (!condition()) {
        if (HasQuit() || Time::Elapsed(EClock::Unscaled) >= end) return false;
        Step();
    }
    return true;
}

void GameDriver::Tap(Vec2 point) {
    Drag(point, point, 0);
}

void GameDriver::Tap(const SceneObject& object) {
    Tap(Screen::FromWorld(object.TransformPoint({object.LocalRect().Center(), 0})));
}

void GameDriver::Drag(Vec2 from, Vec2 to, int frames) {
    auto& input = Input::Current();
    input.FeedPress(from);
    Step();
    for (int frame = 1; frame <= frames; ++frame) {
        input.FeedMove(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        Step();
    }
    input.FeedRelease(to);
    while (input.HasPendingPointerEvents() && !HasQuit()) Step();
}

void GameDriver::Back() {
    Input::Current().FeedBack();
    Step();
}

Picture GameDriver::Capture() {
    if (!window) {
        window = std::make_unique<Window>(
            WindowOptions{.size = options.size, .offscreen = true, .plainPixels = options.plainPixels});
        PreloadTableArt(*window);
    }
    return window->Capture();
}

std::int64_t GameDriver::PeakTextureBytes() const {
    return window ? window->Textures().PeakBytes() : 0;
}

EKeptFrame GameDriver::WhereFrameIsKept() const {
    return window ? window->WhereFrameIsKept() : EKeptFrame::Apart;
}

std::chrono::system_clock::time_point GameDriver::EndRuntime() {
    const auto date = Time::Now();
    loop.reset();
    runtime.reset();
    return date;
}

void GameDriver::StartRuntime(std::chrono::system_clock::time_point date) {
    loop.reset();
    runtime.reset();
    runtime.emplace(RuntimeOptions{.dataDir = options.dataDir,
                                   .screenWidth = ScreenWidthFor(*options.size),
                                   .languageCode = options.languageCode,
                                   .seed = options.seed + launches,
                                   .virtualClock = options.window ? std::nullopt : std::optional(date)});
    Service<Preferences>();  // Refuses a data folder that is in use before anything touches it.
    Service<WorkerOptions>().lockstep = !options.window;
    if (options.window) loop = std::make_unique<MainLoop>(*window);
}

}  // namespace Main

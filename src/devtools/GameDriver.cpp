#include "devtools/GameDriver.h"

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

constexpr glm::ivec2 OffscreenSize{540, 960};
constexpr auto FirstDate = std::chrono::sys_days(std::chrono::year(2026) / 6 / 15) + std::chrono::hours(12);

}  // namespace

GameDriver::GameDriver(DriverOptions driverOptions) : options(std::move(driverOptions)) {
    if (options.window) {
        window = std::make_unique<Window>(WindowOptions{.title = "Vantor (developer)", .size = options.size});
        audio = std::make_unique<AudioDevice>();
    }
    options.size = window ? window->Size() : options.size.value_or(OffscreenSize);
    StartRuntime(FirstDate);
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
    StartRuntime(EndRuntime());
}

void GameDriver::QuitAndForget() {
    const auto date = EndRuntime();
    if (!options.dataDir.empty()) std::filesystem::remove(options.dataDir / "prefs.db");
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
        window = std::make_unique<Window>(WindowOptions{.size = options.size, .offscreen = true});
        PreloadTableArt(*window);
    }
    return window->Capture();
}

std::chrono::system_clock::time_point GameDriver::EndRuntime() {
    const auto date = Time::Now();
    loop.reset();
    runtime.reset();
    return date;
}

void GameDriver::StartRuntime(std::chrono::system_clock::time_point date) {
    runtime.emplace(RuntimeOptions{.dataDir = options.dataDir,
                                   .screenWidth = ScreenWidthFor(*options.size),
                                   .languageCode = options.languageCode,
                                   .seed = options.seed + launches++,
                                   .virtualClock = options.window ? std::nullopt : std::optional(date)});
    Service<Preferences>();  // Refuses a data folder that is in use before anything touches it.
    Service<WorkerOptions>().lockstep = !options.window;
    if (options.window) loop = std::make_unique<MainLoop>(*window);
}

}  // namespace Main

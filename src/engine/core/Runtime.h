// One run of the program: it owns the scene, the container and every singleton, and steps them frame by frame.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/core/TypeName.h"

namespace Engine {

/// The steps of a frame, in order.
enum class EPhase {
    Input,
    UIEvents,
    Deliveries,  ///< Finished loads, and work handed over by other threads.
    Start,
    Update,
    Timers,
    Tweens,
    Animation,  ///< Clips and particles.
    LateUpdate,
    LateTweens,
    Layout,
    Draw,
    Destruction,
};

struct RuntimeOptions {
    /// Where stored state lives; empty keeps it in memory.
    std::filesystem::path dataDir;
    /// Of the logical screen, which is always 1920 high.
    int screenWidth = 1080;
    /// The system's language, as a two-letter code.
    std::string languageCode = "en";
    /// Unset: a different game every run.
    std::optional<std::uint32_t> seed;
    /// Set: the date starts here and follows the frames, and loads take exactly one frame, so that a run repeats.
    std::optional<std::chrono::system_clock::time_point> virtualClock;
};

/// Destroying a runtime and making another is a relaunch. There is one at a time, on the main thread.
class Runtime {
public:
    explicit Runtime(RuntimeOptions options = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    /// Throws on any other thread, which is how the engine refuses calls from there.
    static Runtime& Current();
    static bool Exists();

    const RuntimeOptions& Options() const { return options; }

    /// Runs one frame that lasts `seconds` of real time.
    void Step(float seconds);

    /// Emitted once a frame.
    Signal<>& On(EPhase phase) { return phases[static_cast<std::size_t>(phase)]; }
    /// Emitted when the runtime goes: its coroutines are already unwound, its services still whole.
    Signal<>& OnShutdown() { return shutdown; }

    /// Asks whoever steps the runtime to stop after this frame.
    void Quit(int code = 0) { exitCode = exitCode.value_or(code); }
    std::optional<int> ExitCode() const { return exitCode; }

    /// The runtime's one `T`, made on first use. Services go in the reverse order of their making.
    template <class T>
    T& Get() {
        const std::size_t index = TypeIndex<T>();
        if (index >= services.size() || !services[index]) Adopt(index, std::make_shared<T>());
        return *static_cast<T*>(services[index]);
    }

private:
    struct OwnedService {
        std::size_t index;
        std::shared_ptr<void> object;
    };
    void Adopt(std::size_t index, std::shared_ptr<void> service);

    RuntimeOptions options;
    std::array<Signal<>, static_cast<std::size_t>(EPhase::Destruction) + 1> phases;
    Signal<> shutdown;
    std::vector<void*> services;
    std::vector<OwnedService> owned;
    std::optional<int> exitCode;
};

template <class T>
T& Service() {
    return Runtime::Current().Get<T>();
}

}  // namespace Engine

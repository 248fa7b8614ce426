#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "devtools/ProcessMeters.h"
#include "devtools/RobotPlayer.h"
#include "devtools/RuleLetters.h"
#include "devtools/Subcommand.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Architecture.h"
#include "engine/core/FrameRecord.h"
#include "engine/core/Json.h"
#include "engine/core/Profiler.h"
#include "engine/core/Time.h"
#include "engine/render/Damage.h"
#include "engine/render/Texture.h"
#include "engine/scene/Screen.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/ui/Canvas.h"
#include "rules/definition/Events.h"

namespace Main {
namespace {

using std::chrono::nanoseconds;

/// Every frame is batched, but a software rasteriser would take minutes to draw them all.
constexpr int FramesPerPicture = 60;
/// These are all drawn, as the pictures are loaded a little with each.
constexpr int OpeningFrames = 120;
/// After the attribution report, which is the last work of the launch.
constexpr double FirstWaitSeconds = 15;
constexpr double SecondsBetweenWaits = 40;
/// For the last move's effects to end before a wait is measured.
constexpr float SettleSeconds = 3;
constexpr float WaitSeconds = 3;

nanoseconds WallTime() {
    return std::chrono::steady_clock::now().time_since_epoch();
}

/// How long each run of a zone took, by one clock.
class Timings {
public:
    explicit Timings(nanoseconds (*clock)()) : clock(clock) {}

    void Start() { started = clock(); }
    void Stop() { samples.push_back(clock() - started); }
    /// Leaves a stretch out of the current run.
    void Discount(nanoseconds time) { started += time; }
    nanoseconds Last() const { return samples.back(); }

    /// By nearest rank, in `Unit`s of a second.
    template <class Unit>
    double Percentile(std::size_t percent) {
        if (samples.empty()) throw std::runtime_error("The battle ended before everything was measured");
        return std::chrono::duration<double, Unit>(Engine::Percentile(samples, percent)).count();
    }

private:
    nanoseconds (*clock)();
    nanoseconds started{};
    std::vector<nanoseconds> samples;
};

double Milliseconds(nanoseconds time) {
    return std::chrono::duration<double, std::milli>(time).count();
}

double Rounded(double figure) {
    return std::round(figure * 1000) / 1000;
}

/// Measures every frame of a game, from its first. The robot thinks between frames, so its time is not counted.
class Meter : public Object {
public:
    Meter(GameDriver& game, bool inWindow) : game(game), inWindow(inWindow) {
        Service<Profiler>().entered.Connect(*this, [this](EZone zone) { Enter(zone); });
        Service<Profiler>().left.Connect(*this, [this](EZone zone) { Leave(zone); });
        Runtime::Current().On(EPhase::Draw).Connect(*this, [this] { Batch(); });
        Service<GlyphAtlas>().SpreadOverFrames();  // As in a window.
    }

    /// Leaves the game alone for a while, and counts what it allocates.
    void Wait() {
        game.Advance(SettleSeconds);
        waiting = true;
        game.Advance(WaitSeconds);
        waiting = false;
    }

    Json Figures() {
        Json figures = {
            {"frame_ms_p99", Rounded(timings.at(EZone::Frame).Percentile<std::milli>(99))},
            {"frame_ms_max", Rounded(timings.at(EZone::Frame).Percentile<std::milli>(100))},
            {"start_frame_ms_max", Rounded(std::chrono::duration<double, std::milli>(longestStartFrame).count())},
            {"draw_calls_max", mostDrawCalls},
            {"idle_allocations", static_cast<double>(idleAllocations) / idleFrames},
            {"overdraw", Rounded(idleOverdraw / idleFrames)},
            {"save_ms_p99", Rounded(timings.at(EZone::Save).Percentile<std::milli>(99))},
            {"decision_us_p99", Rounded(timings.at(EZone::Decision).Percentile<std::micro>(99))},
            {"page_reading_ms", Rounded(std::chrono::duration<double, std::milli>(Texture::FileReadingTime()).count())},
            {"peak_mb", Rounded(ProcessMeters::PeakResidentMegabytes())},
            {"texture_mb", Rounded(static_cast<double>(game.PeakTextureBytes()) / (1 << 20))}};
        if (inWindow) figures["battle_frames"] = battleFrames.Figures();
        return figures;
    }

private:
    void Enter(EZone zone) {
        if (zone == EZone::Frame) {
            allocationsBefore = ProcessMeters::ThreadAllocations();
            frameStarted = WallTime();
            presentedIn = {};
        }
        timings.at(zone).Start();
    }

    void Leave(EZone zone) {
        const std::int64_t allocated = ProcessMeters::ThreadAllocations() - allocationsBefore;
        timings.at(zone).Stop();
        if (zone == EZone::Present) {
            timings.at(EZone::Frame).Discount(timings.at(zone).Last());
            presentedIn = timings.at(zone).Last();
            presented = true;
        }
        if (zone != EZone::Frame) return;

        if (waiting) {
            idleAllocations += allocated;
            ++idleFrames;
        }
        const std::int64_t frame = Time::FrameCount();
        // Until the human's first turn, every frame is drawn, as a window would.
        if (!inWindow && (!started || frame <= OpeningFrames || frame % FramesPerPicture == 0)) game.Capture();
        TimeFrame();
    }

    /// Times each frame after the first one painted by the wall clock, with the driver's work: the longest until the
    /// human's first turn, and in a window, where the wall clock is the player's, all of them.
    void TimeFrame() {
        const nanoseconds end = WallTime();
        const bool timed = std::exchange(painted, painted || presented || !inWindow);
        if (timed && !started) longestStartFrame = std::max(longestStartFrame, end - frameStarted);
        if (timed && inWindow) {
            const auto cost = [this] {
                return fmt::format(
                    "our code {:.2f} ms and the driver's calls {:.2f} ms of this thread's processor, {:.2f} "
                    "screens drawn",
                    Milliseconds(timings.at(EZone::Frame).Last()), Milliseconds(presentedIn), drawnThisFrame);
            };
            battleFrames.Add(std::chrono::duration<double>(end - launched).count(), Milliseconds(end - frameStarted),
                             cost);
        }
        if (!started) started = RobotPlayer::CanChooseCards();
    }

    /// As for a graphics card, whatever this machine draws with.
    void Batch() {
        drawList.Clear();
        DrawCanvases(drawList);
        mostDrawCalls = std::max(mostDrawCalls, drawList.Batches().size());
        // A measure of the bench's own, which the frame is not charged for.
        const nanoseconds started = ProcessMeters::ThreadTime();
        const double drawn = PixelsDrawn();
        drawnThisFrame = drawn;
        if (waiting) idleOverdraw += drawn;
        timings.at(EZone::Frame).Discount(ProcessMeters::ThreadTime() - started);
    }

    /// What a window's renderer draws of this frame, in units of the whole screen: where the frame differs from the
    /// last one, the area cleared where no cover holds it and the pixels of every batch that it shows; and then, if
    /// anything was drawn and the window's surface does not keep the frame, the whole frame copied to it. At one pixel
    /// to a unit.
    double PixelsDrawn() {
        const Vec2 screen = Screen::Size();
        const glm::ivec2 surface(screen);
        const auto areas = damage.Find(drawList, screen, surface);
        if (areas.empty()) return 0;
        double drawn = game.WhereFrameIsKept() == EKeptFrame::Apart ? 1 : 0;
        for (const auto& area : areas) {
            const auto [firstBatch, clear] = Damage::LayersIn(drawList, area, screen, surface);
            if (clear) drawn += area.Pixels() / (static_cast<double>(screen.x) * screen.y);
            drawn += drawList.Overdraw(screen, {Vec2(area.min), Vec2(area.max)}, firstBatch);
        }
        return drawn;
    }

    GameDriver& game;
    bool inWindow;
    /// A save is timed by the wall clock, which also sees any wait for the disk.
    std::map<EZone, Timings> timings{{EZone::Frame, Timings(ProcessMeters::ThreadTime)},
                                     {EZone::Present, Timings(ProcessMeters::ThreadTime)},
                                     {EZone::Save, Timings(WallTime)},
                                     {EZone::Decision, Timings(ProcessMeters::ThreadTime)}};
    DrawList drawList;
    Damage damage;
    std::size_t mostDrawCalls = 0;
    bool waiting = false;
    nanoseconds frameStarted{};
    bool presented = false;
    /// The processor time of this frame's drawing in the window.
    nanoseconds presentedIn{};
    bool painted = false;
    bool started = false;
    nanoseconds longestStartFrame{};
    const nanoseconds launched = WallTime();
    FrameRecord battleFrames;
    /// In screens, as `PixelsDrawn` gives it.
    double drawnThisFrame = 0;
    std::int64_t allocationsBefore = 0;
    std::int64_t idleAllocations = 0;
    int idleFrames = 0;
    /// Summed over the frames of the waits.
    double idleOverdraw = 0;
};

class Bench : public Subcommand {
public:
    Bench() : Subcommand("bench", "Play a battle with all rules on, and print what it cost as one JSON object") {}

    void Run(const DriverOptions& options) override {
        std::optional<AudioDevice> mutedAudio;
        if (!options.window) mutedAudio.emplace(EAudioOutput::Nowhere);
        GameDriver game(options);
        Meter meter(game, options.window);
        game.Launch();
        ApplyRuleLetters("tttttt");

        bool finished = false;
        RegisterEvent<BattleControllerEvents::BattleContinue>(meter, [&](const auto&) { finished = true; });
        RobotPlayer robot(game, options.seed);
        for (double nextWait = FirstWaitSeconds;; nextWait = Time::Elapsed() + SecondsBetweenWaits) {
            robot.PlayUntil([&] { return finished || (Time::Elapsed() > nextWait && RobotPlayer::CanChooseCards()); });
            if (finished || game.HasQuit()) break;
            meter.Wait();
        }
        fmt::print("{}\n", meter.Figures().dump(2));
    }
} bench;

}  // namespace
}  // namespace Main

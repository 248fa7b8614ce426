/*
 * Provokes certain behaviour of the engine and leaves the outcome in the log. Seed and
 * TestSubThread do their work from Start(), whereas FrameLoopTest changes the shared frame loop in
 * Awake() and has to undo that in OnDestroy(). Calls that are expected to fail run under
 * Debug::Guarded, one guard for each, so that the probe goes on after a refusal.
 */
#include "devtools/scenes/EngineProbes.h"

#include <fmt/format.h>

#include <cmath>
#include <random>
#include <thread>

#include "app/service/IDynamicFontSystem.h"
#include "engine/core/Debug.h"
#include "engine/core/Delay.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Random.h"
#include "engine/scene/Collider.h"
#include "engine/text/FontLibrary.h"

namespace Main {
namespace {

constexpr std::uint32_t EngineSeed = 10;
constexpr std::size_t ProbedPhase = 6;

void LogSeeded(std::string_view label, const auto& drawn) {
    Debug::Log(fmt::format("Seed: {}", EngineSeed));
    Debug::Log(fmt::format("{}: {}", label, drawn));
}

std::string PointInsideUnitCircle() {
    // The square root spreads the points evenly over the area; without it they would crowd at the
    // centre. A draw of 0.25 gives a radius of 0.5, and the circle within that radius holds a
    // quarter of the area.
    const float radius = std::sqrt(Random::Value());
    const float angle = Random::Range(0.F, 2 * Pi);
    return fmt::format("({:.2f}, {:.2f})", radius * std::cos(angle), radius * std::sin(angle));
}

void ChangeProbedPhase(const std::function<void(std::vector<FrameLoop::Entry>&)>& change) {
    auto& loop = Service<FrameLoop>();
    // The change is made to a copy, and nothing takes effect until Install() puts the whole
    // description back.
    auto description = loop.Current();
    change(description[ProbedPhase]);
    loop.Install(std::move(description));
}

}  // namespace

void Seed::Start() {
    Debug::Log("1");
    std::mt19937 generator(0);
    for (int i = 0; i < 4; ++i) Debug::Log(fmt::format("Value: {}", generator()));
}

void Seed::LogEngineRandom() {
    Random::Seed(EngineSeed);
    LogSeeded("Value", Random::Value());
    for (const int end : {5, 5, 10}) LogSeeded("Range", Random::Range(0, end));
    // Back to the same start, so the point's radius is the square root of the first Value logged
    // above.
    Random::Seed(EngineSeed);
    LogSeeded("Value", PointInsideUnitCircle());
    for (const int end : {10, 5}) LogSeeded("Range", Random::Range(0, end));
}

// The wait is asked for first, so that another thread is refused before a coroutine is bound to this component.
void TestSubThread::StartRoutine() {
    LogAfter(NextFrame()).Forget();
}

Task<> TestSubThread::LogAfter(Task<> wait) {
    co_await wait;
    Debug::Log("Test Routine end");
}

// The main thread waits for the worker, so that the lines come in one order and the component outlives it.
void TestSubThread::Start() {
    std::thread([this] { Probe(); }).join();
}

void TestSubThread::Probe() {
    // On the worker thread this throws; the guard logs it, and the lines below still run.
    Debug::Guarded([this] { StartRoutine(); });
    value = "你好";
    Debug::Log("Test Value: " + value);
    Debug::Log("Test Component start");
    Debug::Guarded([this] { Owner().Add<Collider>("Default"); });
    Debug::Log("Test Component end");
}

void FrameLoopTest::Awake() {
    const auto fail = [] {
        // Logged before the throw, to show that the entry was reached.
        Debug::Log("Error Action");
        throw std::runtime_error(ErrorText);
    };
    ChangeProbedPhase([&](auto& entries) {
        entries.push_back({typeid(TestError), fail});
        entries.push_back({typeid(TestError), [] { Debug::Log("Normal Action"); }});
    });
}

void FrameLoopTest::OnDestroy() {
    ChangeProbedPhase([](auto& entries) {
        // Finds the entries by their tag, because their positions may have shifted since Awake().
        std::erase_if(entries, [](const FrameLoop::Entry& entry) { return entry.tag == typeid(TestError); });
    });
}

void CustomFont::Start() {
    // Without a font there is nothing to set, and the scene starts all the same.
    if (fontAsset) fontAsset->SetFallbacks(GetSystem<IDynamicFontSystem>()->GetFontAssets());
}

}  // namespace Main

// The fixture of every test that needs a runtime: a virtual clock, a fixed seed, and no tolerance for logged errors.
#pragma once

#include <gmock/gmock.h>

#include <cmath>

#include "engine/core/Architecture.h"
#include "engine/core/Debug.h"
#include "engine/platform/TemporaryFolder.h"
#include "engine/scene/Input.h"

namespace Engine {

/// Keeps the log, and fails the test if an error is left in it.
class CapturedLog {
public:
    ~CapturedLog() { EXPECT_THAT(errors, testing::IsEmpty()) << "errors were logged"; }

    /// The errors so far, which then no longer fail the test.
    std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }
    /// The ordinary lines and the warnings so far.
    std::vector<std::string> TakeMessages() { return std::exchange(messages, {}); }

private:
    std::vector<std::string> errors;
    std::vector<std::string> messages;
    LogSink sink{[this](ELogLevel level, std::string_view text) {
        (level == ELogLevel::Error ? errors : messages).emplace_back(text);
    }};
};

class EngineTest : public testing::Test, public CapturedLog {
protected:
    static constexpr float FrameSeconds = 1.F / 60;
    static constexpr auto Noon = std::chrono::sys_days(std::chrono::year(2026) / 6 / 15) + std::chrono::hours(12);

    /// Ends the runtime and starts another with `options`.
    void Relaunch() {
        runtime.reset();
        runtime.emplace(options);
    }

    /// Installs a container with whatever `registrations` puts into it.
    static void Install(std::function<void(Architecture&)> registrations) {
        struct Listed : Architecture {
            explicit Listed(std::function<void(Architecture&)> list) : list(std::move(list)) {}
            void Init() override { list(*this); }
            std::function<void(Architecture&)> list;
        };
        Architecture::Install<Listed>(std::move(registrations));
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) runtime->Step(FrameSeconds);
    }
    void Advance(float seconds) { Step(static_cast<int>(std::lround(seconds / FrameSeconds))); }

    /// An instant click, and the frames that the game takes to see all of it.
    void Tap(Vec2 screenPoint) {
        Input::Current().FeedPress(screenPoint);
        Input::Current().FeedRelease(screenPoint);
        Step(Input::ShortestPress + 1);
    }

    TemporaryFolder folder;  ///< Set `options.dataDir` to its path for a store that outlives a relaunch.
    RuntimeOptions options{.seed = 1, .virtualClock = Noon};
    std::optional<Runtime> runtime{std::in_place, options};
};

}  // namespace Engine

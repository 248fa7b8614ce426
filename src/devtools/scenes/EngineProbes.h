// Test scenes that show how the engine deals with chance, threads, errors in the frame loop and the device's fonts.
#pragma once

#include "common/ComponentController.h"

namespace Engine {
class FontLibrary;
class RichText;
}  // namespace Engine

namespace Main {

/// Logs the first numbers of a seeded generator, which are the same in every run.
class Seed final : public Component {
public:
    /// Logs draws from the game's stream, which it seeds twice alike.
    static void LogEngineRandom();

private:
    void Start() override;
};

/// Calls the engine from a worker thread. The engine refuses, and each refusal is logged as an error.
class TestSubThread final : public Component {
public:
    static inline std::string value;

    /// Logs a line one frame later.
    void StartRoutine();

private:
    void Start() override;
    void Probe();
    Task<> LogAfter(Task<> wait);
};

/// While it lives, every frame has an entry that throws, and one after it that shows whether the frame went on.
class FrameLoopTest final : public Component {
public:
    /// Tags the two entries.
    struct TestError {};
    static constexpr const char* ErrorText = "The error of FrameLoopTest";

private:
    void Awake() override;
    void OnDestroy() override;
};

/// Leaves a font nothing but the device's fonts to fall back on.
class CustomFont final : public ComponentController {
public:
    /// Shows the result.
    Ref<RichText> text;
    FontLibrary* fontAsset = nullptr;

private:
    void Start() override;
};

}  // namespace Main

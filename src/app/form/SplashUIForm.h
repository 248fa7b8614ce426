// The picture and the bar that cover everything until the table is ready.
#pragma once

#include "common/Main.h"
#include "engine/core/Task.h"
#include "engine/scene/Builder.h"

namespace Main {

class Progress;

class SplashUIForm final : public Component {
public:
    /// Raises the bar's target, which starts at 0.1, and moves the bar there in `duration` seconds.
    void UpdateDelta(float delta, float duration);
    /// Completes when the bar has reached 1.
    Task<> CompletionAwait() const { return completionSource.Completion(); }
    /// Answers `UIEvents::CloseSplash`.
    void CloseSplash();

    Ref<SceneObject> bgRect;
    Ref<Progress> progress;

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void FitBackground();

    float curValue = 0.1F;
    CompletionSource<> completionSource;
};

/// What the application root needs of the splash.
struct SplashParts {
    SplashUIForm& form;
    SceneObject& moon;
    SceneObject& gulls;  ///< Its position is in world units.
};

/// Builds the splash on a root canvas.
SplashParts BuildSplash(Builder splash);

}  // namespace Main

// Starts the application, hands on the back key and sounds the buttons' clicks. What lower tiers read of it is in
// `AppState`, and its audio sources are the `SoundSources` beside it.
#pragma once

#include "SimpleFramework/common/ComponentSingleton.h"
#include "engine/core/Task.h"
#include "tutorial/GuidanceHost.h"

namespace Engine {
class TimelinePlayer;
}

namespace Main {

class SplashUIForm;

class AppRoot final : public ComponentSingleton<AppRoot>, public GuidanceHost {
public:
    /// Moves the splash's bar on, if the splash is still there.
    void AdvanceSplash(float delta, float duration);
    /// Runs a step that the splash waits for. Should it fail while the splash is up, the game quits with the reason,
    /// as nothing would ever take the splash away; later, its failure goes to the log as any other.
    void WaitBehindSplash(Task<> step);

    /// Whether this is the first run after installation.
    bool IsFirstOpen() const;

    void CreateGuidance() override;
    /// Rewinds the tutorial and forgets its driver.
    void ClearGuidance();

    /// The tutorial, and the time on it at which its driver leaves.
    Ref<TimelinePlayer> director;
    float maxGuideTime = 0;
    Ref<SplashUIForm> splashUIForm;
    // Two ornaments that move to the right on a wider screen: one in canvas units, one in world units.
    Ref<SceneObject> planetRT;
    Ref<SceneObject> reverTf;

private:
    void Init() override;
    void Start() override;
    void Update() override;

    Task<> StartUp();
    Task<> OrQuit(Task<> step);
    void PlaceOrnaments() const;
    void AbandonStartUp(std::string_view reason) const;
    static void DailyFirstOpen();
    static void UpdateFirstOpen();
    Task<> ReportAttribution();
};

}  // namespace Main

// Drives the tutorial: it moves the timeline on while it is playing, and removes itself at the end.
#pragma once

#include <string_view>

#include "common/ComponentController.h"

namespace Engine {
class TimelinePlayer;
}

namespace Main {

class GuidanceTimeline final : public ComponentController {
public:
    /// The key of a step's text is this and the step's number.
    static constexpr std::string_view GuideWordKey = "GuideWord";
    static constexpr int TotalProgress = 10;

    /// The application's driver; empty while it has none.
    static Ref<GuidanceTimeline> Current();
    /// Has the application make a new driver, and plays the tutorial from its beginning.
    static void Begin();

    void SetInit(TimelinePlayer& player, float endTime, bool isPlaying);
    /// A signal that pauses the tutorial is the last to fire until it goes on.
    void SetPlaying(bool isPlaying);
    bool IsPlaying() const { return playing; }
    void Replay();

    // These two do nothing unless the top guidance form is open.
    /// Makes `index` the current step, and types its text in `duration` seconds.
    void PlayGuideWord(int index, float duration);
    void SetNextActive(bool isActive) const;

    /// 0 until the first step's text is shown.
    int CurrentProgress() const { return currentProgress; }
    bool IsLastProgress() const { return currentProgress == TotalProgress; }

private:
    void Update() override;

    Ref<TimelinePlayer> director;
    bool playing = false;
    float maxTime = 0;
    int currentProgress = 0;
};

}  // namespace Main

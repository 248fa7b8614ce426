// The "+N" that is tossed off a seat's badge for each counted card. It comes from the pool and returns by itself.
#pragma once

#include "common/Main.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {
class RichText;
}

namespace Main {

class ScorePlus final : public Component {
public:
    explicit ScorePlus(RichText& plusValue) : plusValue(plusValue) {}

    /// Dearer cards get larger figures.
    static int FontSize(int score);

    void ShowPlus(int plus);
    /// Returns to the pool now.
    void Dismiss();

protected:
    void Update() override;

private:
    void UpdateShowTimeScale(int score);
    void ResetPlus();

    RichText& plusValue;
    bool isInited = false;
    /// Seconds shown so far.
    float curTimes = 0;
    /// Half seconds to show.
    int showTimeScale = 1;
    /// In world units a second.
    Vec2 speed{0};
};

}  // namespace Main

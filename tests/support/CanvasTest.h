// The fixture of tests that need a canvas to build on and a pointer to work it with.
#pragma once

#include "engine/core/Time.h"
#include "engine/scene/Builder.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Canvas.h"
#include "support/EngineTest.h"

namespace Engine {

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "it is (" << arg.x << ", " << arg.y << ")";
    return glm::distance(Vec2(arg), Vec2(x, y)) < 0.05F;
}

class CanvasTest : public EngineTest {
protected:
    /// The screen point of a canvas position.
    static Vec2 Point(float x, float y) { return Screen::Size() / 2.F + Vec2(x, y); }

    void Press(Vec2 point) {
        Input::Current().FeedPress(pointer = point);
        Step();
    }
    /// Moves the pointer by `step` in each of some frames.
    void Slide(Vec2 step, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Input::Current().FeedMove(pointer += step);
            Step();
        }
    }
    void Release() {
        Input::Current().FeedRelease(pointer);
        while (Input::Current().HasPendingPointerEvents()) Step();
    }
    /// Lets go of a drag that has come to rest.
    void ReleaseGently() {
        Advance(0.5F);
        Release();
    }

    Builder canvas = Builder(SceneObject::Create("Canvas")).With<Canvas>().With<CanvasScaler>();

private:
    Vec2 pointer{0};
};

}  // namespace Engine

// The fixture that has the whole container and the three battle forms, but no battle to drive them.
#pragma once

#include "app/boot/AppArchitecture.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScreenSpace.h"
#include "support/FormTest.h"
#include "table/form/BattleBottomUIForm.h"
#include "table/form/BattleTopUIForm.h"
#include "table/middle/BattleMiddleUIForm.h"

namespace Main {

class BattleFormsTest : public FormTest {
protected:
    BattleFormsTest() {
        Architecture::Install<AppArchitecture>();
        Architecture::Build();
        Step(5);
        bottom = Open<BattleBottomUIForm>();
        middle = Open<BattleMiddleUIForm>();
        top = Open<BattleTopUIForm>();
    }

    /// An object of the top form.
    SceneObject& At(std::string_view path) const { return *Ref(top->Owner().Find(path)); }
    void TapOn(std::string_view path) { Tap(ScreenBounds(At(path)).Center()); }

    /// Steps until the task completes, and gives the time that it took.
    float SecondsOf(const Task<>& task) {
        constexpr int MostFrames = 600;
        int frames = 0;
        for (; !task.IsCompleted() && frames < MostFrames; ++frames) Step();
        EXPECT_EQ(task.Status(), ETaskStatus::Succeeded);
        return static_cast<float>(frames) * FrameSeconds;
    }

    /// How much is drawn, which any effect on screen adds to.
    static std::size_t DrawnVertices() {
        DrawList list;
        DrawCanvases(list);
        return list.Vertices().size();
    }

    /// What a few waits in a row may add, each rounded up to a frame.
    static constexpr float Slack = 0.1F;

    Ref<BattleBottomUIForm> bottom;
    Ref<BattleMiddleUIForm> middle;
    Ref<BattleTopUIForm> top;
};

}  // namespace Main

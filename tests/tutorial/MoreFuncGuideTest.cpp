#include "engine/ui/Button.h"
#include "progress/model/ISettingsInfo.h"
#include "rules/definition/Events.h"
#include "table/form/BattleFormsTest.h"
#include "tutorial/MoreFuncGuide.h"

namespace Main {
namespace {

class MoreFuncGuideTest : public BattleFormsTest {
protected:
    Button& newGame = top->Owner().CreateChild("Start").Add<Button>();
    const MoreFuncGuideRoom room{.features = {{-500, -500}, {500, 700}}, .answer = {{-500, -800}, {500, -600}}};
    // The builder reads the button and the room through this, so both are declared above the
    // guide, whose initializer runs it.
    const Template overlay{"MoreGuide", [this](Builder root) { BuildMoreFuncGuide(root, newGame, room); }};
    MoreFuncGuide& guide = *overlay.Instantiate(&top->Owner()).Get<MoreFuncGuide>();
};

TEST_F(MoreFuncGuideTest, ItReleasesTouchesPartWayAndClosesAlsoWhileTimeStands) {
    bool released = false;
    RegisterEvent<UIEvents::UpdateUIInteractable>(guide, [&](const auto& event) { released = event.isInteractable; });
    const auto played = guide.PlayGuide();
    Advance(4);
    EXPECT_FALSE(released);
    EXPECT_NEAR(SecondsOf(played), 2.1F, Slack);
    EXPECT_TRUE(released);

    // With game time stopped, the guide must still close after the click.
    Time::SetScale(0);
    newGame.Click();
    Advance(0.4F);
    EXPECT_FALSE(guide.Owner().IsActiveSelf());
}

TEST_F(MoreFuncGuideTest, TheHandSwingsTheOtherWayForTheLeftHand) {
    for (const auto& [isLeftHand, degrees] : {std::pair(false, 40.F), std::pair(true, -40.F)}) {
        GetModel<ISettingsInfo>()->IsLeftHand().Set(isLeftHand);
        guide.PlayHand();
        Advance(1);
        // Angles are compared as signed differences from zero, so a turn of -40 degrees passes
        // even if it reads as 320.
        EXPECT_NEAR(DeltaAngle(0, guide.hand->LocalEulerAngles().z), degrees, 0.5F);
    }
}

}  // namespace
}  // namespace Main

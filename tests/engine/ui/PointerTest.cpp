/*
 * Plays presses, moves, releases and wheel turns on a canvas and checks which component answers.
 * Buttons made by AddButton count into the fixture's clicks, so a gesture that should not click
 * leaves the number as it was. The scroll tests reuse that button inside the content, because a
 * drag and a click compete for the same press. Their clock is stopped, so scrolling has to move by
 * unscaled time.
 */
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "support/CanvasTest.h"

namespace Engine {
namespace {

class PointerTest : public CanvasTest {
protected:
    Button& AddButton(Builder parent) {
        auto& button = parent.Child("Button", {100, 100}).Add<Button>();
        button.onClick.Connect(button, [this] { ++clicks; });
        return button;
    }

    int clicks = 0;
};

TEST_F(PointerTest, AClickNeedsThePressAndTheReleaseOnOneButton) {
    auto& button = AddButton(canvas);
    // The badge spans x from 40 to 80 and the button ends at 50. A tap at 75 therefore hits only
    // the badge, and the click goes up to its parent.
    Builder(button.Owner()).Child("Badge", {40, 40}).At(60, 0).Add<Image>().raycastTarget = true;
    int sounds = 0;
    Button::OnAnyClick().Connect(button, [&](Button&) { ++sounds; });

    Tap(Point(0, 0));
    Tap(Point(75, 0));
    EXPECT_EQ(clicks, 2);
    EXPECT_TRUE(EventSystem::IsPointerOverUI());

    // One gesture starts on the button and ends beside it, the other does the reverse.
    for (const float from : {0.F, -200.F}) {
        Press(Point(from, 0));
        Slide({200, 0});
        Release();
    }
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(sounds, 2);
}

TEST_F(PointerTest, WhatKeepsAClickFromAButton) {
    struct Case {
        const char* name;
        void (*arrange)(Builder group, Button& button);
        // What the tap at the centre must lead to. Where clicked is false but overUI is true,
        // something still stops the pointer; where both are false, it passes through.
        bool clicked;
        bool overUI;
    };
    const Case cases[] = {
        {"a plain picture on top", [](Builder g, Button&) { g.Child("", {9, 9}).With<Image>(); }, true, true},
        {"a transparent group", [](Builder g, Button&) { g.With<CanvasGroup>(0); }, true, true},
        {"a shield in a lower canvas", [](Builder g, Button&) { g.Child("", {9, 9}).With<Canvas>(-1).With<HitArea>(); },
         true, true},
        {"a shield on top", [](Builder g, Button&) { g.Child("", {9, 9}).With<HitArea>(); }, false, true},
        {"not interactable", [](Builder, Button& b) { b.SetInteractable(false); }, false, true},
        {"a group that forbids it", [](Builder g, Button&) { g.Add<CanvasGroup>().interactable = false; }, false, true},
        {"a group that lets through", [](Builder g, Button&) { g.Add<CanvasGroup>().blocksRaycasts = false; }, false,
         false},
        {"disabled", [](Builder, Button& b) { b.SetEnabled(false); }, false, false},
        {"scaled to zero", [](Builder g, Button&) { g.Scale(0); }, false, false},
        {"clipped away", [](Builder g, Button&) { g.Size({9, 9}).At(30, 0).With<RectMask>(); }, false, false},
    };
    for (const auto& [name, arrange, clicked, overUI] : cases) {
        const Builder group = canvas.Child("Group");
        // The button is added before arrange runs, so what a case adds to the group lies above it.
        // In the clipped case the button still spans x from -20 to 80, and only the mask keeps the
        // tap away.
        arrange(group, AddButton(group));
        Tap(Point(0, 0));
        // The exchange also sets the count back to zero for the next case.
        EXPECT_EQ(std::exchange(clicks, 0), clicked ? 1 : 0) << name;
        EXPECT_EQ(EventSystem::IsPointerOverUI(), overUI) << name;
        group->DestroyNow();
    }
}

TEST_F(PointerTest, AnObjectMayGoInTheMiddleOfItsGesture) {
    auto& button = AddButton(canvas);
    // Connected after the counting handler, which has therefore run by the time the button goes.
    button.onClick.Connect(button, [&] { button.Owner().DestroyNow(); });
    Tap(Point(0, 0));
    EXPECT_EQ(clicks, 1);

    auto& trigger = canvas.Child("Trigger", {100, 100}).Add<EventTrigger>();
    Vec2 dragged{0};
    trigger.onDrag.Connect(trigger, [&](const PointerEvent& event) {
        dragged += event.delta;
        // The object goes in the first call, so the 20 comes from one event: two steps of 10
        // arrive together, and the remaining steps reach nobody.
        trigger.Owner().DestroyNow();
    });
    Press(Point(0, 0));
    Slide({10, 0}, 5);
    Release();
    EXPECT_THAT(dragged, IsAt(20, 0));
}

TEST_F(PointerTest, AToggleSwitchesWithEachClick) {
    auto& toggle = canvas.Child("Toggle", {100, 100}).Add<Toggle>();
    toggle.checkmark = toggle.Owner().CreateChild("Check");
    std::vector<bool> heard;
    toggle.onValueChanged.Connect(toggle, [&](bool isOn) { heard.push_back(isOn); });
    Tap(Point(0, 0));
    // The first tap has already switched it on, so this changes nothing and is not heard.
    toggle.SetIsOn(true);
    Tap(Point(0, 0));
    EXPECT_THAT(heard, testing::ElementsAre(true, false));
    EXPECT_FALSE(toggle.checkmark->IsActiveSelf());
}

/// 1400 units of content behind a window of 400, with a button in the middle of the window.
class ScrollRectTest : public PointerTest {
protected:
    ScrollRectTest() {
        Time::SetScale(0);
        Builder(AddButton(content).Owner()).Anchor(Anchor::Top).At(0, -200);
    }
    // Runs from 0 at the top to 1400 - 400 = 1000 at the bottom.
    float Scrolled() const { return content->AnchoredPosition().y; }

    // Must be declared before content, whose initialiser uses it.
    ScrollRect& scroll = canvas.Child("Scroll", {400, 400}).Add<ScrollRect>();
    Builder content = scroll.BuildViewport().Size({0, 1400});
};

TEST_F(ScrollRectTest, ADragThatStartsOnAButtonScrollsAndDoesNotClick) {
    // Shows that the button does answer a tap, so the later count of 1 means that the drag added
    // none.
    Tap(Point(0, 0));
    Press(Point(0, 0));
    Slide({7, 10}, 10);
    ReleaseGently();
    Advance(1);
    // Ten steps of (7, 10) scroll by 100 upwards and not at all sideways. The normalised position
    // counts from the bottom: 1 - 100 / 1000 = 0.9.
    EXPECT_THAT(content->AnchoredPosition(), IsAt(0, 100));
    EXPECT_NEAR(scroll.GetNormalizedPosition().y, 0.9F, 0.001F);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollRectTest, AFlingGoesOnUntilItIsTouchedOrTheEndBringsItBack) {
    // The button ends at x = 50, so this press lands beside it.
    Press(Point(100, 0));
    Slide({0, 20}, 5);
    Release();
    Step(10);
    Press(Point(100, 0));
    const float caught = Scrolled();
    // The drag itself covers only 5 * 20 = 100; the rest is the fling.
    EXPECT_GT(caught, 200);
    Step(10);
    EXPECT_EQ(Scrolled(), caught);

    Slide({0, 80}, 5);
    Release();
    Advance(2);
    EXPECT_NEAR(Scrolled(), 1000, 0.01F);
}

TEST_F(ScrollRectTest, APullPastTheEndIsResistedAndSpringsBack) {
    Press(Point(100, 0));
    Slide({0, -50}, 6);
    // The pointer moves 300 past the top, but the content follows by less than half of that.
    EXPECT_LT(Scrolled(), -50);
    EXPECT_GT(Scrolled(), -150);
    Release();
    Advance(1.5F);
    EXPECT_NEAR(Scrolled(), 0, 0.01F);
}

TEST_F(ScrollRectTest, TheWheelAndTheNormalisedPositionStayWithinTheContent) {
    const auto turn = [&](float notches) {
        Input::Current().FeedMove(Point(0, 0));
        Input::Current().FeedWheel({0, notches});
        // Gives the movement time to settle before it is read.
        Advance(1);
        return Scrolled();
    };
    // A notch is worth 150 units, and turning back by 50 notches stops at the top.
    EXPECT_NEAR(turn(-2), 300, 1);
    EXPECT_NEAR(turn(50), 0, 1);
    scroll.SetVerticalNormalizedPosition(0.25F);
    EXPECT_NEAR(Scrolled(), 750, 0.01F);

    // Content shorter than the window has nowhere to scroll, so the wheel leaves it at 0.
    content.Size({0, 300});
    Advance(1.5F);
    EXPECT_NEAR(turn(-2), 0, 0.01F);
}

}  // namespace
}  // namespace Engine

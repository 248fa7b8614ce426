/*
 * Runs small layout and input widgets on a test canvas, moving time by hand so that positions can
 * be checked at known moments. Each test builds its widgets under the canvas, feeds them taps or
 * frames, and then compares the reported choices, positions or sizes.
 */
#include "SimpleFramework/widget/ButtonGroup.h"
#include "SimpleFramework/widget/FixedScrollRect.h"
#include "SimpleFramework/widget/TweenLayoutGroup.h"
#include "engine/scene/Template.h"
#include "support/CanvasTest.h"

namespace SimpleFramework {
namespace {

using namespace Engine;
using WidgetTest = CanvasTest;

TEST_F(WidgetTest, AButtonGroupReportsEachChoiceWithTheOneBefore) {
    const Template row{"Row", [](Builder root) {
                           auto& group = root.Add<ButtonGroup>();
                           for (const float x : {0.F, 100.F, 200.F})
                               group.buttons.emplace_back(root.Child("", {90, 90}).At(x, 0).Add<Button>());
                       }};
    auto& group = *row.Instantiate(&*canvas).Get<ButtonGroup>();
    std::vector<std::pair<int, int>> heard;
    group.onClick.Connect(group, [&](int index, int last) { heard.emplace_back(index, last); });
    for (const float x : {200.F, 0.F, 0.F}) Tap(Point(x, 0));
    // Each pair is the new choice and the one before, with -1 while nothing was chosen. Tapping
    // the third, first and first button again shows that a repeated choice is reported too, as 0
    // after 0.
    EXPECT_EQ(heard, (decltype(heard){{2, -1}, {0, 2}, {0, 0}}));
}

TEST_F(WidgetTest, AFixedScrollRectWaitsWhileItsFormIsHidden) {
    const Builder form = canvas.Child("Form").Scale(0);
    auto& scroll = form.Child("Scroll", {100, 100}).Add<FixedScrollRect>();
    const Builder content = scroll.BuildViewport().Size({0, 1000});
    scroll.velocity = {0, 600};
    Advance(1);
    EXPECT_THAT(content->AnchoredPosition(), IsAt(0, 0));
    form.Scale(1);
    Step();
    // One frame at 600 a second moves the content by 10, so the velocity outlived the hidden
    // second unused.
    EXPECT_THAT(content->AnchoredPosition(), IsAt(0, 10));
}

TEST_F(WidgetTest, ChildrenOfATweenedGroupGlideToTheirSlotsButAreSizedAtOnce) {
    const Builder row = canvas.Child("Row", {400, 100});
    auto& group = row.Add<TweenHorizontalLayoutGroup>();
    group.controlChildSize = group.forceExpand = {true, true};
    const Builder first = row.Child("First");
    Advance(1);

    const Builder second = row.Child("Second");
    Step();
    // Two children share 400, so each is 200 wide and their centres belong at -100 and 100. The
    // width is there after one frame, while the position still has to travel.
    EXPECT_THAT(second->Size(), IsAt(200, 100));
    Advance(0.25F);
    EXPECT_THAT(second->LocalPosition(), IsAt(75, 0));
    Advance(0.25F);
    EXPECT_THAT(first->LocalPosition(), IsAt(-100, 0));
    EXPECT_THAT(second->LocalPosition(), IsAt(100, 0));
}

}  // namespace
}  // namespace SimpleFramework

/*
 * Checks the positions and sizes that layout groups give their children, against sums that can be
 * done by hand. Most of the groups are applied by a Step; the sharing test calls RebuildLayout to
 * try several widths without a frame. Results are read from the children afterwards, so a change
 * to a group shows only once one of these has run.
 */
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "support/CanvasTest.h"

namespace Engine {
namespace {

using LayoutTest = CanvasTest;

TEST_F(LayoutTest, ARowPlacesItsActiveChildrenByPaddingSpacingAndAlignment) {
    const Builder row = canvas.Child("Row", {400, 100});
    auto& group = row.Add<HorizontalLayoutGroup>(10);
    const Builder first = row.Child("First", {100, 40});
    row.Child("Inactive", {500, 500}).Inactive();
    row.Child("Ignored", {500, 500}).Add<LayoutElement>().ignoreLayout = true;
    const Builder second = row.Child("Second", {50, 20}).Pivot(Anchor::BottomLeft);
    Step();
    // Only First and Second take room: 100 + 10 + 50 = 160, centred from -80 to 80. First's middle
    // is at -30. Second starts at 30, and its pivot at the bottom left puts y at -10.
    EXPECT_THAT(first->LocalPosition(), IsAt(-30, 0));
    EXPECT_THAT(second->LocalPosition(), IsAt(30, -10));

    group.childAlignment = Anchor::TopLeft;
    group.padding = {.left = 20, .top = 5};
    group.reverseArrangement = true;
    Step();
    // Reversed, Second comes first at the padding of 20, with its bottom at -5 - 20 = -25. First
    // spans 80 to 180, so its middle is at 130.
    EXPECT_THAT(second->AnchoredPosition(), IsAt(20, -25));
    EXPECT_THAT(first->AnchoredPosition(), IsAt(130, -25));
}

TEST_F(LayoutTest, ControlledChildrenShareSpareRoomAndShrinkTowardsTheirMinimum) {
    const Builder row = canvas.Child("Row");
    row.Add<HorizontalLayoutGroup>().controlChildSize = {true, false};
    const auto add = [&](float min, float preferred, float flexible) {
        auto& element = row.Child("Child").Add<LayoutElement>();
        element.min.x = min;
        element.preferred.x = preferred;
        element.flexible.x = flexible;
    };
    add(20, 100, 1);
    add(60, 100, 3);

    // At 600 the spare 400 is shared 1 to 3. At 140, halfway between the minimum of 80 and the
    // preferred 200, both children lose half of what they can. At 0 they keep their minimum and
    // stick out.
    for (const auto& [room, first, second] :
         {std::tuple(600, 200, 400), std::tuple(140, 60, 80), std::tuple(0, 20, 60)}) {
        RebuildLayout(*row.Size({room, 10}));
        EXPECT_THAT(Vec2(row->Child(0).Size().x, row->Child(1).Size().x), IsAt(first, second)) << room;
    }
}

TEST_F(LayoutTest, AFittedColumnFollowsWrappedTextAndNestedGroupsWithinOneFrame) {
    const Builder column = canvas.Child("Column", {300, 0}).With<ContentSizeFitter>(EFitAxes::Height);
    column.Add<VerticalLayoutGroup>(10).controlChildSize = {true, true};
    auto& text = column.Child("Text").Add<Text>("Words that are far too many for one narrow line");
    const Builder grid = column.Child("Grid").With<GridLayoutGroup>(2, Vec2(100, 50), Vec2(20, 4));
    for (int i = 0; i < 3; ++i) grid.Child("Cell");
    Step();

    EXPECT_GT(text.LineCount(), 2);
    EXPECT_FALSE(text.Overflows());
    // Three cells in two columns need two rows: 2 * 100 + 20 = 220 by 2 * 50 + 4 = 104.
    EXPECT_THAT(grid->Size(), IsAt(220, 104));
    EXPECT_THAT(grid->Child(1).AnchoredPosition(), IsAt(170, -25));
    EXPECT_THAT(grid->Child(2).AnchoredPosition(), IsAt(50, -79));
    // The text's height depends on the width it is given, so widths must be settled before heights
    // for this to hold after one frame.
    EXPECT_THAT(column->Size(), IsAt(300, text.PreferredHeight() + 10 + 104));
}

}  // namespace
}  // namespace Engine

/*
 * Tests two scrolling lists through what a player would see: items are named after their data
 * index, and Seen reads the visible ones back in order of place. NScrollList is driven by drags,
 * flings and set speeds, and on top of it StepScroll turns whole pages. ScrollList moves in steps,
 * by drag or to a page, and reports finished moves. Both reuse a small set of items, so tests
 * compare indices and offsets. List settings have to be in place before the list is initialised.
 */
#include "SimpleFramework/widget/ScrollList.h"
#include "SimpleFramework/widget/StepDragScroll.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "support/CanvasTest.h"

namespace SimpleFramework {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

// Length of an item along either axis; distances in the tests are multiples or fractions of it.
constexpr float Tile = 100;

/// Items are named after the index that they were last filled for, so a test sees what a player would.
class ListTest : public CanvasTest {
protected:
    /// The items in view, from the first slot on.
    std::vector<int> Seen() const {
        std::map<float, int> byPlace;
        for (const auto* item : object->Children()) {
            const Vec2 center = Vec2(item->LocalPosition()) + item->LocalRect().Center();
            // An item counts as soon as part of it shows. For a list 300 wide the centre may be up
            // to 199 from the middle; at 200 the item merely touches the edge.
            const bool inView = glm::all(glm::lessThan(glm::abs(center), (object->Size() + Tile) / 2.F - 1.F));
            // The key grows both rightwards and downwards, so one ordering serves both axes. Items
            // scaled to 0 are hidden and left out.
            if (inView && item->LocalScale().x > 0) byPlace[center.x - center.y] = std::stoi(item->Name());
        }
        std::vector<int> indices;
        for (const auto& [place, index] : byPlace) indices.push_back(index);
        return indices;
    }

    const Template itemTemplate{"ListItem", [](Builder item) { item.With<Button>(); }};
    Builder object = canvas.Child("List");
};

class NScrollListTest : public ListTest {
protected:
    // May be called again on the same list. Turning startInit off leaves the start to Init, which
    // has to come last because it uses the settings made before it.
    void Build(int total, float slots, bool loop, int start = 0) {
        object.Size(list.orientation == Orientation::Horizontal ? Vec2(slots * Tile, Tile) : Vec2(Tile, slots * Tile));
        list.itemTemplate = &itemTemplate;
        list.startInit = false;
        list.isLoop = loop;
        list.beforeShow = [](ScrollItem& item) { item.transform->SetName(std::to_string(item.index)); };
        list.onScroll = [this](float value) { progress = value; };
        list.SetTotalCount(total);
        list.SetShowCount(slots);
        list.Init(start);
    }
    /// Of the leading item from the first slot, rightwards or downwards.
    float Offset() const { return glm::dot(list[0]->transform->AnchoredPosition() - list.FirstPos(), Forward()); }
    // Unit vector towards higher indices, so a drag by a negative multiple of it moves the list
    // on.
    Vec2 Forward() const { return list.OrientationTile() / Tile; }

    NScrollList& list = object.Add<NScrollList>();
    // Stays at -1 until onScroll reports, which no real progress value would equal.
    float progress = -1;
};

TEST_F(NScrollListTest, BuildsOneSpareItemAndShowsOnlyDataThatExists) {
    Build(10, 2.5F, false);
    // Two and a half slots show three items, plus one spare to scroll in. The spare exists as an
    // object, but list[3] gives null.
    EXPECT_EQ(object->ChildCount(), 4);
    EXPECT_THAT(Seen(), ElementsAre(0, 1, 2));
    EXPECT_EQ(list[3], nullptr);
    EXPECT_EQ(list[0]->GetCachedComponent<Button>(), list[0]->transform->Get<Button>());
    EXPECT_EQ(list[0]->GetCachedComponent<Canvas>(), nullptr);
    // The lookup that found a Button is cached; the failed one for Canvas leaves no entry.
    EXPECT_THAT(list[0]->cachedComponent, ElementsAre(testing::Key("Auto_Button")));

    Build(10, 3, false, 9);
    // Starting at 9 would leave two slots empty, so the start is moved back to 7.
    EXPECT_THAT(Seen(), ElementsAre(7, 8, 9));
    Build(0, 3, true);
    Step();
    EXPECT_THAT(Seen(), IsEmpty());

    // Two items do not fill three slots, so even a looping list must not repeat them, and a drag
    // springs back to the start.
    for (const bool loop : {false, true}) {
        Build(2, 3, loop);
        Press(Point(0, 0));
        Slide({-40, 0}, 5);
        Release();
        Advance(3);
        EXPECT_THAT(Seen(), ElementsAre(0, 1));
        EXPECT_NEAR(Offset(), 0, 0.01F);
        EXPECT_EQ(progress, 0);
    }
}

TEST_F(NScrollListTest, FollowsADragOnEitherAxisWithoutMakingItems) {
    for (const auto orientation : {Orientation::Horizontal, Orientation::Vertical}) {
        list.orientation = orientation;
        Build(10, 4, false);
        const int objects = object->ChildCount();
        Press(Point(0, 0));
        Slide(Forward() * -30.F, 10);
        ReleaseGently();
        Advance(1);
        // Ten moves of 30 make 300 units, or three items. Ten items in four slots can scroll by
        // 600, hence the progress of 0.5.
        EXPECT_THAT(Seen(), ElementsAre(3, 4, 5, 6));
        EXPECT_NEAR(progress, 0.5F, 0.001F);
        EXPECT_EQ(object->ChildCount(), objects);
    }
}

TEST_F(NScrollListTest, ResistsAPullPastItsStartAndSlidesBack) {
    Build(10, 3, false);
    Press(Point(0, 0));
    Slide({20, 0});
    EXPECT_NEAR(Offset(), 20 * 0.1155F, 0.01F);
    Slide({100, 0});
    const float gap = Offset();
    // Past the start only a part of the pull counts: 2.31 of the first 20 units and 24.67 of the
    // next 100.
    EXPECT_NEAR(gap, 20 * 0.1155F + 100 * 0.2467F, 0.02F);
    Step();
    Release();
    // The first frame after the release takes back a twelfth of the gap, about 27 down to 24.7.
    EXPECT_NEAR(Offset(), gap * 11 / 12, 0.01F);
    Advance(2);
    EXPECT_NEAR(Offset(), 0, 0.01F);
}

TEST_F(NScrollListTest, AFlingCoastsAndATouchOnAnItemStopsIt) {
    Time::SetScale(0);
    Build(20, 3, true);
    Press(Point(0, 0));
    Slide({20, 0}, 5);
    EXPECT_THAT(Seen(), ElementsAre(19, 0, 1));
    Release();
    Advance(3);  // 20 units in the first frame, and a tenth less in each next.
    // The coast adds up to 20 / (1 - 0.9) = 200 units, or two items further back from 19. It runs
    // although the time scale is 0.
    EXPECT_THAT(Seen(), ElementsAre(17, 18, 19));

    list.SetSpeed({1000, 0});
    Press(Point(0, 0));
    // Without the touch, the speed set above would carry the list on.
    Advance(1);
    EXPECT_THAT(Seen(), ElementsAre(17, 18, 19));
}

TEST_F(NScrollListTest, RecoversFromAThrowPastItsWholeView) {
    list.deceleration = 1;
    Build(20, 3, true);
    // Seven items in a single frame is more than the whole view of three, so every item has to be
    // placed anew.
    list.SetSpeed({-7 * Tile / FrameSeconds, 0});
    Step();
    EXPECT_THAT(Seen(), ElementsAre(7, 8, 9));

    Build(20, 1, false);
    list.SetSpeed({-7 * Tile / FrameSeconds, 0});
    Advance(3);
    EXPECT_THAT(Seen(), ElementsAre(19));
}

class StepScrollTest : public NScrollListTest {
protected:
    StepScroll& step = object.Add<StepScroll>();
    StepDragScroll& style = object.Add<StepDragScroll>();
};

TEST_F(StepScrollTest, PagesTheShorterWayRoundAndNeverPastAnEnd) {
    struct Case {
        bool loop;
        // The item that shows up next to the first one after a frame reveals the direction; ends
        // is where the move comes to rest.
        int from, to, passes, ends;
    };
    // From 8 to 1 of ten is three pages forwards but seven back, so it passes 9. At equal
    // distance, as with 2 and 7, the move crosses the seam. Without a loop it goes straight, and
    // page 12 is cut back to 9.
    for (const auto [loop, from, to, passes, ends] : {Case{true, 8, 1, 9, 1},
                                                      {true, 2, 5, 3, 5},
                                                      {true, 2, 7, 1, 7},
                                                      {true, 7, 2, 8, 2},
                                                      {false, 8, 1, 7, 1},
                                                      {false, 8, 12, 9, 9}}) {
        Build(10, 1, loop, from);
        step.PageTo(to);
        Step();
        EXPECT_THAT(Seen(), testing::UnorderedElementsAre(from, passes)) << from << " to " << to;
        Advance(3);
        EXPECT_THAT(Seen(), ElementsAre(ends)) << from << " to " << to;
    }
}

TEST_F(StepScrollTest, DropsACallDuringAMoveButTakesOneRightAfterIt) {
    Build(10, 1, false);
    std::string calls;
    step.startMoving = [&] { calls += '('; };
    step.endMoving = [&] { calls += ')'; };
    step.NextPage();
    Step(10);
    EXPECT_NEAR(Offset(), -65, 0.5F);
    // Dropped because the first move is still under way; if it were queued, the list would end on
    // 3.
    step.NextPage();
    // The frame limit keeps the test from hanging if the move never ends.
    for (int frame = 0; frame < 100 && step.IsMoving(); ++frame) Step();
    step.NextPage();
    Advance(3);
    EXPECT_EQ(calls, "()()");
    EXPECT_THAT(Seen(), ElementsAre(2));
}

TEST_F(StepScrollTest, ASwipeTurnsOnePageAndANudgeNone) {
    const auto swipe = [&](float first, float then, int frames) {
        Press(Point(0, 0));
        Slide(Forward() * first);
        Slide(Forward() * then, frames);
        Release();
        Advance(3);
        return Seen();
    };
    for (const auto orientation : {Orientation::Horizontal, Orientation::Vertical}) {
        list.orientation = orientation;
        Build(10, 1, true);
        EXPECT_THAT(swipe(-20, 0, 0), ElementsAre(1));
        // Most of the swipe is taken back before the release, so the page stays.
        EXPECT_THAT(swipe(-20, 12, 1), ElementsAre(1));
        // Drags 320 units in all, over three pages' worth, yet only one page is turned. The next
        // swipe goes from 0 round to 9.
        EXPECT_THAT(swipe(20, 10, 30), ElementsAre(0));
        EXPECT_THAT(swipe(20, 10, 30), ElementsAre(9));
    }
}

class ScrollListTest : public ListTest {
protected:
    ScrollListTest() {
        list.itemTemplate = &itemTemplate;
        list.showCount = 3;
        list.totalCount = 5;
        list.beforeShow = [](const ScrollList::Item& item) { item.transform->SetName(std::to_string(item.index)); };
        list.stepComplete = list.changePageComplete = [this](const auto& item) { completed.push_back(item.index); };
        // The list starts up in this frame, so everything above has to be set before it.
        Step();
    }

    ScrollList& list = object.Size({3 * Tile, Tile}).Add<ScrollList>();
    std::vector<int> completed;
};

TEST_F(ScrollListTest, StepsOneItemAtATime) {
    EXPECT_TRUE(list.Next());
    // Refused because the step from the line before is still running.
    EXPECT_FALSE(list.Previous());
    Advance(1);
    EXPECT_THAT(Seen(), ElementsAre(1, 2, 3));
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(list.Previous());
        Advance(1);
    }
    EXPECT_THAT(Seen(), ElementsAre(4, 0, 1));
    // Only the three accepted steps report an item; the refused call leaves no entry.
    EXPECT_THAT(completed, ElementsAre(4, 0, 4));
}

TEST_F(ScrollListTest, WithoutALoopItStopsAtBothEnds) {
    list.allowLoop = false;
    EXPECT_FALSE(list.Previous());
    Press(Point(0, 0));
    Slide({-450, 0});
    // Five items in three slots leave room for two steps, so a drag of four and a half stops
    // there.
    EXPECT_THAT(Seen(), ElementsAre(2, 3, 4));
    EXPECT_FALSE(list.Next());
    Slide({50, 0});
    // Half an item back, both outer items are cut in half and four are in view.
    EXPECT_THAT(Seen(), ElementsAre(1, 2, 3, 4));
    Slide({450, 0});
    EXPECT_THAT(Seen(), ElementsAre(0, 1, 2));
}

TEST_F(ScrollListTest, ChangesPageFromAnyOffset) {
    Press(Point(0, 0));
    // Leaves the list between two items, so the page change has to start off the grid.
    Slide({-40, 0});
    Release();
    // Pages are item indices from 0 to 4 here, so 5 is out of range.
    EXPECT_FALSE(list.ChangePage(5));
    for (const int page : {2, 0}) {
        EXPECT_TRUE(list.ChangePage(page));
        // A valid page, but refused while the change before it is still moving.
        EXPECT_FALSE(list.ChangePage(1));
        Advance(1);
        EXPECT_THAT(Seen(), ElementsAre(page, page + 1, page + 2));
    }
    EXPECT_THAT(completed, ElementsAre(2, 0));
    // Dragging worked at the top of this test; after the page changes it is switched off.
    EXPECT_FALSE(list.dragScrollable);
}

}  // namespace
}  // namespace SimpleFramework

/*
 * Draws small canvases into a DrawList and checks the resulting vertices, batches and covers.
 * Squares are told apart by their widths, so a list of widths shows both what was drawn and in
 * what order. The helpers redraw on each call and leave the result in the shared list, which tests
 * then read for details. Point converts an offset from the screen's centre, and subtracting
 * Point(0, 0) converts back.
 */
#include "engine/render/DrawList.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScreenSpace.h"
#include "support/CanvasTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;

class DrawingTest : public CanvasTest {
protected:
    // The returned reference is to the fixture's own list, so the next call replaces what it
    // shows.
    const DrawList& Draw() {
        list.Clear();
        DrawCanvases(list);
        return list;
    }

    /// A square that is told from the others by its width.
    static Builder Square(Builder parent, float width) { return parent.Child("Square", Vec2(width)).With<Image>(); }

    // Takes four vertices per shape, with the third opposite the first. This suits unturned quads
    // only.
    std::vector<long> DrawnWidths() {
        std::vector<long> widths;
        const auto vertices = Draw().Vertices();
        for (std::size_t i = 0; i < vertices.size(); i += 4) {
            widths.push_back(std::lround(vertices[i + 2].position.x - vertices[i].position.x));
        }
        return widths;
    }

    /// Around everything drawn, from the screen's centre.
    Rect DrawnBounds() {
        // Starts inside out, so that the first vertex sets both corners. With nothing drawn it
        // stays that way.
        Rect bounds{Vec2(1e6F), Vec2(-1e6F)};
        for (const auto& vertex : Draw().Vertices()) {
            bounds = {glm::min(bounds.min, vertex.position), glm::max(bounds.max, vertex.position)};
        }
        return {bounds.min - Point(0, 0), bounds.max - Point(0, 0)};
    }

    // Sums the triangles through the indices, so it also holds for shapes that are not quads, such
    // as a radial fill. The absolute value makes the winding irrelevant.
    float DrawnArea() {
        Draw();
        float area = 0;
        for (std::size_t i = 0; i < list.Indices().size(); i += 3) {
            const auto corner = [&](std::size_t k) { return list.Vertices()[list.Indices()[i + k]].position; };
            area += std::abs(glm::determinant(glm::mat2(corner(1) - corner(0), corner(2) - corner(0)))) / 2;
        }
        return area;
    }

    DrawList list;
};

TEST_F(DrawingTest, OnlyAnOpaqueCoverOfTheWholeScreenDropsWhatIsBehindIt) {
    const std::map<std::string, std::function<void(Builder)>> waysToLetThrough{
        {"narrow", [](Builder cover) { cover->SetSize({1000, 2000}); }},
        {"turned", [](Builder cover) { cover->SetLocalEulerAngles({0, 0, 5}); }},
        {"faded", [](Builder cover) { cover.Add<CanvasGroup>().SetAlpha(0.9F); }},
        {"additive", [](Builder cover) { cover.Get<Image>().additive = true; }},
        {"with a hole", [](Builder cover) { cover.Get<Image>().SetSprite(Sprite::Find("guide/spotlight")); }},
        {"masked", [](Builder cover) { cover->Parent()->Add<RectMask>(); }}};
    Square(canvas, 10);
    for (const auto& [name, letThrough] : waysToLetThrough) {
        // The frame has no picture of its own. It is there to be masked in the last case, which
        // cuts the cover to 50 units.
        const Builder frame = canvas.Child("Frame", Vec2(50));
        const Builder cover = Square(frame, 2000);
        EXPECT_THAT(DrawnWidths(), ElementsAre(2000));
        letThrough(cover);
        // The small square lies behind and is drawn first, so it leads the list as soon as the
        // cover no longer drops it.
        EXPECT_EQ(DrawnWidths().front(), 10) << name;
        // Removed at once, or this cover would still be there in the next round.
        frame->DestroyNow();
    }
}

TEST_F(DrawingTest, CanvasesDrawByLayerThenOrderThenSceneOrder) {
    // The layer outweighs the order: in layer 1 this comes last in spite of its -9.
    Square(canvas, 10).With<Canvas>(-9).Get<Canvas>().sortingLayer = 1;
    const Builder high = Square(canvas, 20).With<Canvas>(5);
    // A nested canvas sorts by its own order, not by one added to its parent's. At 5 - 1 = 4 it
    // would come after 50 and 60, but at -1 it comes first.
    Square(high, 30).With<Canvas>(-1);
    Square(high, 40);
    Square(canvas, 50);
    Square(canvas, 60);
    EXPECT_THAT(DrawnWidths(), ElementsAre(30, 50, 60, 20, 40, 10));
}

TEST_F(DrawingTest, WhatIsHiddenIsNotDrawnNorIsWhatLiesBelowIt) {
    Square(Square(canvas, 1).Inactive(), 2);
    Square(Square(canvas, 3).Scale({0, 1, 1}), 4);
    Square(Square(canvas, 5).With<CanvasGroup>(0), 6);
    const Builder offCanvas = Square(canvas, 7).With<Canvas>();
    offCanvas.Get<Canvas>().SetEnabled(false);
    Square(offCanvas, 8);
    Square(SceneObject::Create("Outside"), 9);

    const Builder clear = Square(canvas, 10);
    // The picture's own alpha hides only itself, while a group's alpha passes down. Two groups of
    // 0.5 leave the last square 255 * 0.25, about 64.
    clear.Get<Image>().SetAlpha(0);
    Square(Square(clear.With<CanvasGroup>(0.5F), 11).With<CanvasGroup>(0.5F), 12);
    EXPECT_THAT(DrawnWidths(), ElementsAre(11, 12));
    EXPECT_NEAR(list.Vertices().back().color[3], 64, 1);
}

TEST_F(DrawingTest, NestedMasksClipToWhatTheyShare) {
    const Builder outer = canvas.Child("Outer", {200, 200}).With<RectMask>();
    // The outer mask spans x from -100 to 100 and the inner from 50 to 250, so they share 50 to
    // 100.
    Square(outer.Child("Inner", {200, 200}).At(150, 0).With<RectMask>(), 400);
    Square(canvas, 10);

    const auto batches = Draw().Batches();
    ASSERT_EQ(batches.size(), 2);
    EXPECT_THAT(batches[0].clip->min - Point(0, 0), IsAt(50, -100));
    EXPECT_THAT(batches[0].clip->max - Point(0, 0), IsAt(100, 100));
    EXPECT_FALSE(batches[1].clip);
}

TEST_F(DrawingTest, ImagesFitAndFillTheirRectangle) {
    const Sprite::Entry wide{.key = "wide", .uv = {{0, 0}, {1, 1}}, .size = {40, 20}};
    auto& image = canvas.Child("Image").Add<Image>(Sprite(wide));
    // Without a size of its own, the object takes that of the sprite.
    EXPECT_THAT(image.Owner().Size(), IsAt(40, 20));
    image.Owner().SetSize({100, 100});

    // Contain scales by 100 / 40 = 2.5, giving 100 by 50. Cover scales by 100 / 20 = 5 and shows
    // the middle 100 of 200 units, so u starts at 0.25.
    image.fit = EImageFit::Contain;
    EXPECT_THAT(DrawnBounds().max, IsAt(50, 25));
    image.fit = EImageFit::Cover;
    EXPECT_THAT(DrawnBounds().max, IsAt(50, 50));
    EXPECT_FLOAT_EQ(list.Vertices().front().uv.x, 0.25F);

    using enum EFillMethod;
    image.SetFillAmount(0.25F);
    // A quarter of 100 by 100 is 2500 whatever the method. The straight fills leave a strip 25
    // wide at the left or top, and the radial ones start at the top and fill the quarter on their
    // side.
    for (const auto& [method, center] : {std::pair(Rightwards, Vec2(-37.5F, 0)), std::pair(Downwards, Vec2(0, 37.5F)),
                                         std::pair(Clockwise, Vec2(25, 25)), std::pair(Anticlockwise, Vec2(-25, 25))}) {
        image.fillMethod = method;
        EXPECT_THAT(DrawnBounds().Center(), IsAt(center.x, center.y));
        EXPECT_NEAR(DrawnArea(), 2500, 1);
    }
}

TEST_F(DrawingTest, SlicedCornersKeepTheirSizeUntilTheyNoLongerFit) {
    const Sprite::Entry panel{.key = "panel", .uv = {{0, 0}, {1, 1}}, .size = {40, 40}, .border = {10, 10, 16, 10}};
    const Builder object = canvas.Child("Panel", {100, 100}).With<Image>(Sprite(panel));
    // Three rows of three: the borders of 10 and 16 leave 100 - 26 = 74 for the middle.
    EXPECT_THAT(DrawnWidths(), ElementsAre(10, 74, 16, 10, 74, 16, 10, 74, 16));
    object.Size({100, 10});
    // The upper and lower borders need 20 but have 10, so the whole border is halved. The middle
    // row then has no height and is not drawn, which leaves six quads.
    EXPECT_THAT(DrawnWidths(), ElementsAre(5, 87, 8, 5, 87, 8));
}

TEST_F(DrawingTest, TheOpaqueMiddleOfASlicedPictureCoversWhatLiesUnderIt) {
    const Sprite::Entry board{.key = "board",
                              .uv = {{0, 0}, {1, 1}},
                              .size = {40, 40},
                              .border = {10, 10, 16, 10},
                              .opaqueInside = Vec4{4, 4, 8, 4}};
    Square(canvas, 10).Get<Image>().SetColor(Color::White.WithAlpha(0.5F));  // Under the board, and no cover.
    const Builder object = canvas.Child("Board", {100, 100}).With<Image>(Sprite(board));
    // Copied into pairs so that they can be compared. The second value is 1 because the half
    // transparent square is shape 0.
    const auto covers = [&] {
        std::vector<std::pair<Rect, std::uint32_t>> found;
        for (const auto& [area, shape] : Draw().Covers()) found.emplace_back(area, shape);
        return found;
    };
    // The opaque part begins 4 units in from the left, top and bottom and 8 from the right: -50 +
    // 4 = -46 and 50 - 8 = 42.
    EXPECT_THAT(covers(), ElementsAre(std::pair(Rect{Point(-46, -46), Point(42, 46)}, 1)));
    object.Size({100, 10});
    // The insets shrink with the border to 2 and 4, so x runs from -48 to 46 and y to 5 - 2 = 3.
    EXPECT_THAT(covers(), ElementsAre(std::pair(Rect{Point(-48, -3), Point(46, 3)}, 1))) << "with the border shrunk";
    object.Get<Image>().SetFillAmount(0.5F);
    EXPECT_THAT(covers(), ElementsAre(std::pair(Rect{Point(-48, -3), Point(0, 3)}, 1))) << "half filled";
    object.Get<Image>().additive = true;
    EXPECT_THAT(covers(), testing::IsEmpty()) << "additive";
    // Reset first, so that the group alone accounts for the next empty result.
    object.Get<Image>().additive = false;
    object.Add<CanvasGroup>().SetAlpha(0.9F);
    EXPECT_THAT(covers(), testing::IsEmpty()) << "faded";
}

TEST_F(DrawingTest, APressedButtonSinksWithoutMovingItsObjectEvenWhileTimeStandsStill) {
    Time::SetScale(0);
    const Builder button = Square(canvas, 100).At(200, 0).With<Button>();
    Press(Point(200, 0));
    Advance(0.2F);
    // The picture shrinks to 93 percent and drops by 4, while the object's own bounds stay at 100.
    EXPECT_THAT(DrawnBounds().Size(), IsAt(93, 93));
    EXPECT_THAT(DrawnBounds().Center(), IsAt(200, -4));
    EXPECT_THAT(ScreenBounds(*button).Size(), IsAt(100, 100));

    Release();
    Advance(0.2F);
    EXPECT_THAT(DrawnBounds().Size(), IsAt(100, 100));
    button.Get<Button>().SetInteractable(false);
    EXPECT_LT(Draw().Vertices().front().color[0], 200);
}

TEST_F(DrawingTest, ScreenPointsConvertThroughAnyTransformThatShowsAPlane) {
    const Builder object = canvas.Child("Object").At(100, 50).Turn(90).Scale(2);
    // The scale makes 10 into 20 and the turn points it upwards, so y is 50 + 20 = 70.
    EXPECT_THAT(LocalToScreenPoint(*object, {10, 0}) - Point(0, 0), IsAt(100, 70));
    EXPECT_THAT(ScreenToLocalPoint(*object, Point(100, 70)).value(), IsAt(10, 0));
    // A scale of zero puts the plane's points in one place, so there is no way back and the result
    // is empty.
    EXPECT_FALSE(ScreenToLocalPoint(*object.Scale(0), Point(100, 50)));
}

}  // namespace
}  // namespace Engine

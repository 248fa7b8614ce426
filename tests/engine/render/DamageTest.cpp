/*
 * Draws one frame after another into a `DrawList` and checks which pixel areas `Damage::Find` says
 * must be redrawn. `Find` compares the list with the one from its previous call, so most tests
 * first hand it a frame to remember and then judge its answer to the next. Shapes go in as screen
 * units, and areas come out as whole pixels, with a pixel of margin around what changed. One test
 * instead asks `Damage::LayersIn` from which batch on an area has to be drawn.
 */
#include "engine/render/Damage.h"
#include "engine/render/Texture.h"
#include "support/Shapes.h"

namespace Engine {
namespace {

using testing::ElementsAre;

TEST(DamageTest, IsWhereShapesMovedCameOrWentAndEverythingWhenAPictureChanged) {
    constexpr Vec2 Screen{100, 100};
    constexpr glm::ivec2 Surface{200, 200};
    Texture picture(1, 1, Texture::Format::Rgba);
    const auto draw = [&](DrawList& list, float x) {
        list.Clear();
        list.AddQuad(&picture, Box(0, 0, 100, 100), WholeTexture, Color::White);
        list.AddQuad(nullptr, Box(x, 10, x + 10, 20), WholeTexture, Red);
    };
    Damage damage;
    DrawList list;
    draw(list, 10);
    EXPECT_THAT(damage.Find(list, Screen, Surface), ElementsAre(Damage::Area{{0, 0}, Surface})) << "the first frame";
    EXPECT_THAT(damage.Find(list, Screen, Surface), testing::IsEmpty()) << "a still frame";
    draw(list, 50);
    // At two pixels to a unit, the box from 10 to 20 lies on pixels 20 to 40, and at x = 50 on
    // pixels 100 to 120 across. A pixel of margin on either side gives 19 to 41 and 99 to 121.
    EXPECT_THAT(damage.Find(list, Screen, Surface),
                testing::UnorderedElementsAre(Damage::Area{{19, 19}, {41, 41}}, Damage::Area{{99, 19}, {121, 41}}))
        << "the old and the new place of a moved box";
    const std::array<std::uint8_t, 4> black{0, 0, 0, 255};
    // The list is not drawn anew here, so the change can be noticed only through the texture that
    // it points to.
    picture.Write({0, 0, 1, 1}, black.data(), 4);
    EXPECT_THAT(damage.Find(list, Screen, Surface), ElementsAre(Damage::Area{{0, 0}, Surface})) << "a write";
    EXPECT_THAT(damage.Find(list, Screen, {100, 100}), ElementsAre(Damage::Area{{0, 0}, {100, 100}})) << "a resize";
}

TEST(DamageTest, ShapesThatFollowABurstOfComingAndGoingOnesAreNotRedrawn) {
    constexpr Vec2 Screen{100, 100};
    constexpr glm::ivec2 Surface{100, 100};
    const auto draw = [](DrawList& list, int sparks) {
        list.Clear();
        for (int spark = 0; spark < sparks; ++spark) {
            const auto x = static_cast<float>(spark % 10);
            list.AddQuad(nullptr, Box(x, 0, x + 1, 1), WholeTexture, Red);
        }
        // A popup's many shapes over them, far from the sparks.
        for (int row = 0; row < 30; ++row) {
            const auto y = 50 + static_cast<float>(row);
            list.AddQuad(nullptr, Box(40, y, 90, y + 1), WholeTexture, Blue);
        }
    };
    // Going from 40 sparks to 2, or back, shifts the popup's rows by 38 places in the list while
    // the rows themselves stay as they were. Matching shapes by index alone would find them
    // changed.
    for (const auto& [before, after] : {std::pair{40, 2}, std::pair{2, 40}}) {
        Damage damage;
        DrawList list;
        draw(list, before);
        damage.Find(list, Screen, Surface);
        draw(list, after);
        for (const auto& area : damage.Find(list, Screen, Surface)) {
            // The sparks end at y = 1 and the popup starts at 50, so a limit of 10 leaves room for
            // margins and still catches a popup row that is redrawn.
            EXPECT_LE(area.max.y, 10) << before << " sparks became " << after << ", and the popup was redrawn";
        }
    }
}

// With their margins the boxes take 52 x 52 and 22 x 22 pixels and share 7 x 7: 2704 + 484 - 49 =
// 3139, against 4489 for one area around both. The larger stays whole, and the rest of the smaller
// becomes two pieces of 22 x 15 and 15 x 7.
TEST(DamageTest, AnAreaThatJoiningAnotherWouldGrowIsCutAroundIt) {
    constexpr Vec2 Screen{100, 100};
    constexpr glm::ivec2 Surface{100, 100};
    const auto draw = [](DrawList& list, Color colour) {
        list.Clear();
        list.AddQuad(nullptr, Box(10, 10, 60, 60), WholeTexture, colour);
        list.AddQuad(nullptr, Box(55, 55, 75, 75), WholeTexture, colour);
    };
    Damage damage;
    DrawList list;
    draw(list, Red);
    damage.Find(list, Screen, Surface);
    draw(list, Blue);
    // The two together would take 67 x 67 pixels, where they cover 3139.
    EXPECT_THAT(damage.Find(list, Screen, Surface),
                testing::UnorderedElementsAre(Damage::Area{{9, 9}, {61, 61}}, Damage::Area{{54, 61}, {76, 76}},
                                              Damage::Area{{61, 54}, {76, 61}}));
}

TEST(DamageTest, AShapeIsRedrawnOnlyWhereNoCoverAboveItHidesIt) {
    constexpr Vec2 Screen{100, 100};
    constexpr glm::ivec2 Surface{100, 100};
    constexpr Damage::Area Whole{{9, 9}, {61, 61}};
    struct Case {
        const char* name;
        Rect cover;
        bool above = true;
        bool promised = true;  ///< Or a quad drawn opaque, which promises it itself.
        std::vector<Damage::Area> areas;
    };
    // A cover that starts at 30.5 hides pixel column 30 only by half, so the area still takes that
    // column and ends at 31. A cover across the middle of the box leaves one piece on either side
    // of it.
    const std::vector<Case> cases{
        {"under a cover of everything", {{0, 0}, {100, 100}}, true, true, {}},
        {"under an opaque quad", {{0, 0}, {100, 100}}, true, false, {}},
        {"partly under a cover", {{30.5F, 0}, {100, 100}}, true, true, {{{9, 9}, {31, 61}}}},
        {"between two rows of a cover", {{0, 30}, {100, 40}}, true, true, {{{9, 9}, {61, 30}}, {{9, 40}, {61, 61}}}},
        {"over a cover", {{0, 0}, {100, 100}}, false, true, {Whole}},
    };
    for (const auto& [name, cover, above, promised, areas] : cases) {
        const auto draw = [&](DrawList& list, Color colour) {
            list.Clear();
            // Covers in one of two ways: by a promise given ahead of an ordinary quad, or by a
            // quad blended as opaque, which needs none.
            const auto covering = [&] {
                if (promised) list.WillCover(cover);
                list.AddQuad(nullptr, Box(cover.min.x, cover.min.y, cover.max.x, cover.max.y), WholeTexture, Blue,
                             promised ? Blend::Normal : Blend::Opaque);
            };
            if (!above) covering();
            list.AddQuad(nullptr, Box(10, 10, 60, 60), WholeTexture, colour);
            if (above) covering();
        };
        Damage damage;
        DrawList list;
        draw(list, Red);
        damage.Find(list, Screen, Surface);
        // Only the box's alpha differs from the first frame. The cover is the same in both, so an
        // expected area can come from the box alone.
        draw(list, Red.WithAlpha(0.5F));
        EXPECT_THAT(damage.Find(list, Screen, Surface), testing::UnorderedElementsAreArray(areas)) << name;
    }
}

TEST(DamageTest, NothingUnderTheTopmostCoverThatHoldsAnAreaIsDrawnThere) {
    constexpr Vec2 Screen{100, 100};
    constexpr glm::ivec2 Surface{200, 200};
    DrawList list;
    list.AddQuad(nullptr, Box(0, 0, 100, 100), WholeTexture, Red, Blend::Opaque);
    list.AddQuad(nullptr, Box(10, 10, 20, 20), WholeTexture, Red);
    // The promise made under this clip spans the screen but holds only inside the clip, which is
    // pixels 0 to 100 across.
    list.PushClip({{0, 0}, {50, 100}});
    list.WillCover({{0, 0}, {100, 100}});
    list.AddQuad(nullptr, Box(0, 0, 50, 100), WholeTexture, Blue);
    list.PopClip();
    list.AddQuad(nullptr, Box(30, 30, 40, 40), WholeTexture, Red);
    const auto layers = [&](Damage::Area area) {
        const auto [firstBatch, clear] = Damage::LayersIn(list, area, Screen, Surface);
        return std::pair{firstBatch, clear};
    };
    const auto batchOf = [&](std::size_t shape) { return std::size_t{list.Shapes()[shape].batch}; };
    EXPECT_EQ(layers({{10, 10}, {90, 90}}), std::pair(batchOf(2), false)) << "inside the clipped cover";
    // Pixels 90 to 110 cross the clip's edge at 100, so the blue cover does not hold the whole
    // area and the opaque ground has to. The next area ends at 201, past the surface's 200, where
    // no cover holds it and it must be cleared first.
    EXPECT_EQ(layers({{90, 10}, {110, 30}}), std::pair(batchOf(0), false)) << "across its clip, inside the ground";
    EXPECT_EQ(layers({{190, 190}, {201, 200}}), std::pair(std::size_t{0}, true)) << "beyond the screen";
}

TEST(DamageTest, ARoundPictureThatTurnsIsRedrawnInsideItsCircle) {
    constexpr Vec2 Screen{100, 100};
    constexpr glm::ivec2 Surface{100, 100};
    const auto turned = [](float degrees) {
        const float angle = glm::radians(degrees);
        const Vec2 across = 20.F * Vec2(std::cos(angle), std::sin(angle));
        const Vec2 up(-across.y, across.x);
        const Vec2 center(50, 50);
        return Quad{center - across - up, center - across + up, center + across + up, center + across - up};
    };
    for (const bool round : {false, true}) {
        Damage damage;
        DrawList list;
        list.AddQuad(nullptr, turned(0), WholeTexture, Red, Blend::Normal, round);
        damage.Find(list, Screen, Surface);
        list.Clear();
        list.AddQuad(nullptr, turned(45), WholeTexture, Red, Blend::Normal, round);
        // Turned by 45 degrees, the square's corners reach 20 x 1.414 = 28.3 units from the
        // centre, while the circle inside it stays at 20. The expected areas are therefore pixels
        // 20 to 80 and 29 to 71.
        const float reach = round ? 20 : 20 * std::sqrt(2.F);
        // Rounds down; with both signs turned it rounds up, so that either edge of an area is
        // rounded outwards before the margin is added.
        const auto pixel = [](float at) { return static_cast<int>(std::floor(at)); };
        EXPECT_THAT(damage.Find(list, Screen, Surface),
                    ElementsAre(Damage::Area{glm::ivec2(pixel(50 - reach) - 1), glm::ivec2(-pixel(-50 - reach) + 1)}))
            << (round ? "a round picture" : "a square one");
    }
}

}  // namespace
}  // namespace Engine

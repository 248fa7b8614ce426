/*
 * Draws lists of shapes with a `Renderer` into an offscreen window and judges the pixels read
 * back, either against known colours or against the same list drawn whole. The `RendererTest`
 * cases run once for each rasteriser and share one `list`, which a test clears before it builds
 * another frame. Tests of files save a picture to a temporary folder, bake its block file beside
 * it, and draw or read the result, sometimes after damaging the bytes. Errors that drawing logs
 * are taken from the captured log, which shows both what was reported and that it was reported
 * once.
 */
#include <zlib.h>

#include <chrono>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <sstream>
#include <thread>
#include <utility>

#include "engine/core/Paths.h"
#include "engine/platform/Window.h"
#include "engine/render/BlockFile.h"
#include "engine/render/Blocks.h"
#include "engine/render/Damage.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "support/EngineTest.h"
#include "support/Shapes.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Allows two levels of rounding in a colour channel, so that 127 matches 125 to 129, but wants the
// alpha to be exactly 255. The channels are widened to int before the subtraction, so a difference
// below zero does not wrap.
MATCHER_P3(IsColour, r, g, b, "") {
    return std::abs(arg[0] - r) <= 2 && std::abs(arg[1] - g) <= 2 && std::abs(arg[2] - b) <= 2 && arg[3] == 255;
}

/// Bakes the block file of a page, as the build does.
void BakeBlocks(const std::filesystem::path& picture, glm::ivec2 size, bool mipmapped = true) {
    // The third argument is the index of the last mipmap to make, so 0 leaves the full size alone,
    // while 3 gives four sizes.
    const auto mipmaps = MipmapsOfPng(picture, size, mipmapped ? SmallestMipmapOf(size) : 0, 0);
    // The file lands beside the picture under the same name, `art.blocks` for `art.png`, which is
    // where the tests below read and damage it.
    WriteBlockFile(BlockFileOf(picture), EBlockKind::Dxt5, 0, *mipmaps);
}

// Two textures and two blend modes alternate here and still have to end up in one batch. Of what
// is added, 140 quads and 140 glyphs with four vertices each remain; the clear quads and the one
// outside its clip must leave no vertices behind.
TEST(DrawListTest, InterleavedTexturesShareABatchAndInvisibleShapesAreDropped) {
    const Texture picture(1, 1, Texture::Format::Rgba);
    const Texture glyphs(1, 1, Texture::Format::Alpha);
    DrawList list;
    for (int card = 0; card < 140; ++card) {
        list.AddQuad(&picture, Box(0, 0, 1, 1), WholeTexture, Red, card % 2 ? Blend::Additive : Blend::Normal);
        list.AddGlyph(&glyphs, Box(0, 0, 1, 1), WholeTexture, Red);
        list.AddQuad(nullptr, Box(0, 0, 1, 1), WholeTexture, Color::Clear);
    }
    // The clip from 5 to 6 does not touch the box from 0 to 1, so the next quad has nothing to
    // show.
    list.PushClip({{5, 5}, {6, 6}});
    list.AddQuad(&picture, Box(0, 0, 1, 1), WholeTexture, Red);
    list.PopClip();
    EXPECT_EQ(list.Batches().size(), 1);
    EXPECT_EQ(list.Vertices().size(), 140 * 2 * 4);
}

TEST(DrawListTest, OverdrawCountsEachShapeInsideTheScreenAndItsClip) {
    constexpr Vec2 Screen{100, 50};
    struct Case {
        const char* name;
        Quad corners;
        std::optional<Rect> clip;
        double overdraw;
    };
    // The diamond is as large as the screen, 5000 square units. The screen cuts a triangle 50 wide
    // and 25 high off its top and another off its bottom, 1250 together, which leaves 3750 of
    // 5000, or 0.75.
    const std::vector<Case> cases{
        {"the whole screen", Box(0, 0, 100, 50), {}, 1},
        {"half of it off the left edge", Box(-50, 0, 50, 50), {}, 0.5},
        {"beyond every edge", Box(-10, -10, 110, 60), {}, 1},
        {"clipped to a quarter", Box(0, 0, 100, 50), Rect{{0, 0}, {50, 25}}, 0.25},
        {"a diamond whose corners stick out", {Vec2(50, -25), Vec2(0, 25), Vec2(50, 75), Vec2(100, 25)}, {}, 0.75},
        {"off the screen", Box(200, 0, 300, 50), {}, 0},
    };
    for (const auto& [name, corners, clip, overdraw] : cases) {
        DrawList list;
        // The clip is not popped, as the list ends with its case.
        if (clip) list.PushClip(*clip);
        list.AddQuad(nullptr, corners, WholeTexture, Red);
        list.AddQuad(nullptr, corners, WholeTexture, Blue);  // Drawn over, so counted twice.
        EXPECT_NEAR(list.Overdraw(Screen), 2 * overdraw, 1e-6) << name;
    }
}

TEST(SpriteTest, EveryRoundPictureIsTransparentOutsideItsCircle) {
    // Less the reach of the filter, and a little of the smaller mipmaps.
    constexpr float Slack = 2;
    const auto folder = AssetRoot() / "art";
    const auto atlas = nlohmann::json::parse(std::ifstream(folder / "atlas.json"));
    int checked = 0;
    for (const auto& [key, sprite] : atlas.at("sprites").items()) {
        if (!sprite.value("round", false)) continue;
        // A sprite names its page by index, and the page names the picture file that lies beside
        // the atlas.
        const auto& file = atlas.at("pages").at(sprite.at("page").get<std::size_t>()).at("file");
        const auto bytes = (std::ostringstream() << std::ifstream(folder / file.get<std::string>()).rdbuf()).str();
        const auto page = Texture::Decode(bytes);
        const auto [left, top, width, height] = sprite.at("rect").get<std::array<int, 4>>();
        const Vec2 half = Vec2(width, height) / 2.F;
        int stray = 0;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const Vec2 offset = Vec2(x, y) + 0.5F - half;
                // The sprite's rect is an offset into the page, so a row is as long as the page
                // and not as the sprite. The 3 picks the alpha out of four bytes to a pixel.
                const std::size_t alpha = 4 * ((std::size_t(top + y) * page->Width()) + left + x) + 3;
                // Dividing by the half size turns the ellipse of a sprite that is not square into
                // a unit circle. For a width of 64 the limit is 32 - 2 = 30 units from the centre,
                // so the outermost column, whose centre is 31.5 away, must be clear.
                if (glm::length(offset / (half - Slack)) > 1 && page->Pixels()[alpha] != 0) ++stray;
            }
        }
        EXPECT_EQ(stray, 0) << key << " has pixels outside its circle";
        ++checked;
    }
    // Without this the test would pass on an atlas that marks no sprite as round.
    EXPECT_GT(checked, 0);
}

TEST(SpriteTest, AnUnknownKeyIsNamed) {
    EXPECT_THAT([] { Sprite::Find("kit/nothing"); }, testing::ThrowsMessage<std::exception>(HasSubstr("kit/nothing")));
}

/// Four opaque colours, the first three `shade` deep.
void PaintSquares(Texture& picture, std::uint8_t shade) {
    // Red and green in the first row, blue and white in the second. The pixels are opaque at any
    // shade, which lets the scenes below use this picture where they promise a cover.
    const std::array<std::uint8_t, 16> pixels{shade, 0, 0, 255, 0, shade, 0, 255, 0, 0, shade, 255, 255, 255, 255, 255};
    picture.Write({0, 0, 2, 2}, pixels.data(), 8);
}

/// Transparent outside the circle that fits it, with room for the filter.
void PaintDisc(Texture& disc) {
    const int side = disc.Width();
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // Pixel centres are measured, hence the half. For a side of 16 the radius is 8 - 1.5 =
            // 6.5 texels, so a filtered sample at the circle's edge finds clear texels around the
            // disc.
            const bool inside = glm::length(Vec2(x, y) + 0.5F - side / 2.F) < side / 2.F - 1.5F;
            const auto shade = static_cast<std::uint8_t>(inside ? 255 : 0);
            // The colour is premultiplied: outside the disc the green is 0 together with the
            // alpha.
            const std::array<std::uint8_t, 4> pixel{0, shade, 0, shade};
            disc.Write({x, y, 1, 1}, pixel.data(), 4);
        }
    }
}

/// Whether what `presenter` keeps is `list` drawn whole. That is drawn where the frame is kept, so that two
/// rasterisers are never compared: in the window's surface it also mends what was stale, and each frame is judged on
/// its own.
testing::AssertionResult KeepsTheFrameDrawnWhole(Renderer& presenter, const DrawList& list, Vec2 screen,
                                                 glm::ivec2 surface) {
    // Read before anything else is drawn, as the whole frame may be drawn over it below.
    const auto kept = presenter.KeptFrame();
    Picture whole;
    if (presenter.WhereFrameIsKept() == EKeptFrame::InSurface) {
        presenter.Render(list, screen, surface);
        whole = presenter.KeptFrame();
    } else {
        whole = presenter.Capture(list, screen, surface);
    }
    // Has to come before `memcmp`, which reads as many bytes from `whole` as `kept` holds.
    if (kept.pixels.size() != whole.pixels.size()) return testing::AssertionFailure() << "a frame of another size";
    if (std::memcmp(kept.pixels.data(), whole.pixels.data(), kept.pixels.size() * sizeof(kept.pixels[0])) == 0) {
        return testing::AssertionSuccess();
    }
    int stale = 0;
    std::size_t first = 0;
    // Walks the pixels only once a difference is known, to say how many differ and where. `stale++
    // == 0` is true at the first of them alone, so `first` keeps its index.
    for (std::size_t i = 0; i < kept.pixels.size(); ++i) {
        if (kept.pixels[i] != whole.pixels[i] && stale++ == 0) first = i;
    }
    // Pixels lie row after row, so an index splits into its column and its row: at a width of 173,
    // index 350 is (4, 2).
    const auto width = static_cast<std::size_t>(surface.x);
    return testing::AssertionFailure() << stale << " stale pixels, the first at (" << first % width << ", "
                                       << first / width << ")";
}

/// Runs each test as a graphics card and as a software rasteriser would.
class RendererTest : public testing::TestWithParam<ERasteriser>, public CapturedLog {
protected:
    /// Of a screen of 100 by 100.
    Picture Draw(glm::ivec2 size = {100, 100}) { return renderer.Capture(list, {100, 100}, size); }

    // Members are built in the order they are declared. The window has to exist before the
    // renderer that draws into it, and the renderer before the list, which asks it how many
    // textures fit a batch.
    Window window{{.size = glm::ivec2(256, 256), .offscreen = true}};
    Renderer renderer{GetParam()};
    DrawList list{renderer.TexturesPerBatch()};
};

INSTANTIATE_TEST_SUITE_P(, RendererTest, testing::Values(ERasteriser::Hardware, ERasteriser::Software));

// Half of a blue over red, nested clips and the bars at the sides are checked in one picture. The
// screen's y grows upwards while the picture's rows count from the top, so row 90 lies above the
// middle of the screen and outside the blue box.
TEST_P(RendererTest, BlendsClipsAndLetterboxes) {
    list.AddQuad(nullptr, Box(0, 0, 100, 100), WholeTexture, Red);
    list.AddQuad(nullptr, Box(0, 0, 50, 50), WholeTexture, Blue.WithAlpha(0.5F));
    list.PushClip({{50, 0}, {100, 100}});
    // Clips nest by their intersection: with the one above, only the quarter from 50 to 100 both
    // ways is left for the additive blue.
    list.PushClip({{0, 50}, {100, 100}});
    list.AddQuad(nullptr, Box(0, 0, 100, 100), WholeTexture, Blue, Blend::Additive);

    // A square screen in 400 x 200 pixels is drawn at 2 pixels to a unit, with a bar 100 pixels
    // wide on either side. Column 190 is therefore (190 - 100) / 2 = 45 units, and column 50 lies
    // in a bar.
    const auto picture = Draw({400, 200});
    EXPECT_THAT(picture.At(50, 50), IsColour(0, 0, 0));
    EXPECT_THAT(picture.At(190, 90), IsColour(255, 0, 0));
    EXPECT_THAT(picture.At(210, 90), IsColour(255, 0, 255));
    EXPECT_THAT(picture.At(190, 110), IsColour(127, 0, 128));
    EXPECT_THAT(picture.At(210, 110), IsColour(255, 0, 0));
}

TEST_P(RendererTest, AnOpaqueShapeReplacesWhatLiesUnderItWhereThatSavesTheRasteriserWork) {
    list.AddQuad(nullptr, Box(0, 0, 100, 100), WholeTexture, Red);
    // It breaks the promise, so that the pixels show whether it was blended.
    list.AddQuad(nullptr, Box(0, 0, 50, 100), WholeTexture, Blue.WithAlpha(0.5F), Blend::Opaque);
    list.AddQuad(nullptr, Box(0, 0, 100, 50), WholeTexture, Blue.WithAlpha(0.5F));

    const auto picture = Draw();
    using Pixel = std::array<std::uint8_t, 4>;
    // In software the opaque quad's own half blue, alpha 128, is what stays where it replaced the
    // red. The later quad then adds its 128 to half of what lies there: 128 + 64 = 192. Blending
    // the opaque quad would have kept some red.
    if (GetParam() == ERasteriser::Software) {
        EXPECT_EQ(picture.At(25, 25), (Pixel{0, 0, 128, 128})) << "replaced";
        EXPECT_EQ(picture.At(25, 75), (Pixel{0, 0, 192, 192})) << "blended over what was replaced";
    } else {
        EXPECT_THAT(picture.At(25, 25), IsColour(127, 0, 128)) << "blended, in the same call as what lies under it";
        // One batch shows that the opaque quad did not cost a second draw call here.
        EXPECT_EQ(list.Batches().size(), 1);
    }
    EXPECT_THAT(picture.At(75, 75), IsColour(127, 0, 128)) << "blended";
}

// Plays a chain of changes to one scene. After each, the frame that was mended only where it
// changed must equal the frame drawn from nothing, byte for byte, and `Present` must say whether
// it had anything to draw.
TEST_P(RendererTest, AFrameRedrawnWhereItChangedIsTheFrameDrawnWhole) {
    constexpr Vec2 Screen{100, 100};
    constexpr glm::ivec2 Surface{173, 151};  // Letterboxed, and not a whole number of pixels to a unit.
    Texture picture(2, 2, Texture::Format::Rgba);
    Texture disc(16, 16, Texture::Format::Rgba);
    PaintDisc(disc);

    struct Scene {
        Vec2 box{20.3F, 30.7F};
        Color tint = Blue.WithAlpha(0.5F);
        bool extra = false;
        bool triangle = true;
        bool boxOnTop = false;
        float groundRight = 100;
        Blend ground = Blend::Normal;
        bool covered = false;
        float discTurn = 0;
    };
    // Builds the complete list from the scene, in drawing order from the ground up. Steps change
    // the scene alone, so a shape they leave be is added again with the same values, and `Present`
    // has to find by itself what differs.
    const auto build = [&](const Scene& scene) {
        list.Clear();
        list.AddQuad(&picture, Box(0, 0, scene.groundRight, 100), WholeTexture, Color::White, scene.ground);
        const auto box = [&] {
            list.AddQuad(nullptr, Box(scene.box.x, scene.box.y, scene.box.x + 25, scene.box.y + 25), WholeTexture, Red);
        };
        if (!scene.boxOnTop) box();
        if (scene.extra) list.AddQuad(&picture, Box(60, 5, 90, 40), WholeTexture, Color::White.WithAlpha(0.7F));
        list.AddQuad(nullptr, Box(30, 40, 70, 80), WholeTexture, scene.tint);
        if (scene.boxOnTop) box();
        if (scene.covered) {
            // The promise goes ahead of the quad that keeps it, an opaque one of the same size. It
            // hides the box, the half transparent quad and the ground, but not the disc and the
            // triangle, which are added later.
            list.WillCover({{35, 30}, {70, 65}});
            list.AddQuad(nullptr, Box(35, 30, 70, 65), WholeTexture, Color{0, 1, 1, 1});
        }
        const Vec2 across = 15.F * Vec2(std::cos(scene.discTurn), std::sin(scene.discTurn));
        const Vec2 up(-across.y, across.x);
        const Vec2 center(30, 70);
        list.AddQuad(&disc, {center - across - up, center - across + up, center + across + up, center + across - up},
                     WholeTexture, Color::White, Blend::Normal, true);
        // The clip starts at half a unit, and at 1.51 pixels to a unit its edge falls inside a
        // pixel.
        list.PushClip({{55.5F, 50}, {95, 95}});
        if (scene.triangle) {
            const std::array corners{Vertex{{40, 60}, {0, 0}, Red}, Vertex{{99, 99}, {1, 1}, Blue},
                                     Vertex{{99, 40}, {1, 0}, Blue}};
            const std::array<std::uint16_t, 3> triangles{0, 1, 2};
            list.AddTriangles(nullptr, corners, triangles);
        }
        list.PopClip();
    };

    struct Step {
        const char* name;
        // A plain function pointer, so a change can use nothing but the scene it is given.
        void (*change)(Scene&);
        bool redrawn;
    };
    // The steps build on one another, so their order matters. The box is 25 wide: at (40, 35) and
    // at (41, 36) it lies inside the cover from (35, 30) to (70, 65), so that move shows nothing.
    // At (50, 20) it reaches out of the cover and has to be drawn. The first step changes nothing
    // and is still redrawn, as the frame before it was not kept.
    const std::vector<Step> steps{
        {"the first frame after the one that went straight to the window", [](Scene&) {}, true},
        {"nothing changed", [](Scene&) {}, false},
        {"a box moved", [](Scene& scene) { scene.box += Vec2(33.4F, 2.1F); }, true},
        {"a colour changed", [](Scene& scene) { scene.tint = Color{0, 1, 0, 0.8F}; }, true},
        {"a shape came", [](Scene& scene) { scene.extra = true; }, true},
        {"a clipped shape went", [](Scene& scene) { scene.triangle = false; }, true},
        {"two shapes swapped places in the order", [](Scene& scene) { scene.boxOnTop = true; }, true},
        {"the box moved under the others", [](Scene& scene) { scene.box = {40, 35}; }, true},
        {"the picture under everything became opaque, and narrower than the screen",
         [](Scene& scene) { scene.ground = Blend::Opaque, scene.groundRight = 50; }, true},
        {"a colour changed across the opaque picture's edge", [](Scene& scene) { scene.tint = Blue.WithAlpha(0.3F); },
         true},
        {"a round picture turned, which is redrawn inside its circle", [](Scene& scene) { scene.discTurn = 0.7F; },
         true},
        {"a cover came over the box", [](Scene& scene) { scene.covered = true; }, true},
        {"the box moved under the cover", [](Scene& scene) { scene.box = {41, 36}; }, false},
        {"the box moved out from under it", [](Scene& scene) { scene.box = {50, 20}; }, true},
        {"the cover went", [](Scene& scene) { scene.covered = false; }, true},
    };
    // The window's surface is larger than the one drawn to, which sits in its corner.
    for (const auto kept : {EKeptFrame::Apart, EKeptFrame::InSurface}) {
        const char* where = kept == EKeptFrame::Apart ? "kept apart" : "kept in the surface";
        // A fresh presenter for each way of keeping the frame, so that it has no earlier frame to
        // compare with and the first `Present` must draw.
        Renderer presenter(GetParam(), kept);
        // Painted again because the turn before this one ends with the darker shade.
        PaintSquares(picture, 200);
        Scene scene;
        build(scene);
        EXPECT_TRUE(presenter.Present(list, Screen, Surface)) << where << ": the first frame";
        const auto check = [&](const char* name, bool redrawn) {
            build(scene);
            EXPECT_EQ(presenter.Present(list, Screen, Surface), redrawn) << where << ": " << name;
            // Compared even after a step that should draw nothing, which shows that leaving the
            // kept frame alone was right.
            EXPECT_TRUE(KeepsTheFrameDrawnWhole(presenter, list, Screen, Surface)) << where << ": " << name;
        };
        for (const auto& [name, change, redrawn] : steps) {
            change(scene);
            check(name, redrawn);
        }
        PaintSquares(picture, 90);
        // The scene, and so the list, is the same as in the last step. Only the texture's pixels
        // differ, which a comparison of shapes alone would miss.
        check("the picture under everything was written", true);
    }
}

/// Shapes of every kind that a frame draws, which chance moves, turns, fades, reorders, covers and clips from one
/// frame to the next.
class RandomScene {
public:
    // The seed fixes the sequence of rolls, so a failure that names its seed and frame can be
    // played again. `chance` is declared first because the rolls in this body need it.
    RandomScene(unsigned seed, const Texture& picture, const Texture& disc)
        : chance(seed), picture(picture), disc(disc) {
        for (int i = 0; i < Count; ++i) things.push_back(AnyThing());
        for (auto& clip : clips) clip = AnyPlace();
    }

    // Six of ten rolls leave a thing as it was, so that a frame is a mix of changed and unchanged
    // shapes. A frame in which everything changed would hardly test a partial redraw.
    void Change() {
        for (auto& thing : things) {
            switch (Roll(10)) {
                case 0: thing.place = Roll(5) == 0 ? AnyPlace() : Moved(thing.place); break;
                // One time in three the thing is set upright again, as a turned quad seldom comes
                // back to exactly 0 by small steps.
                case 1: thing.turn = Roll(3) == 0 ? 0 : thing.turn + Between(-40, 40); break;
                case 2: thing.alpha = Fade(); break;
                case 3: thing.clip = Clip(); break;
                default: break;
            }
        }
        // Swapping two things changes nothing but their order in the list. The same index may be
        // rolled twice, which leaves them as they are.
        if (Roll(2) == 0) std::swap(things[Roll(Count)], things[Roll(Count)]);
        if (Roll(4) == 0) things[Roll(Count)] = AnyThing();
        // Things refer to a clip by its index, so moving one changes what is seen of each thing
        // that uses it, though their own values stay the same.
        auto& clip = clips[Roll(clips.size())];
        if (Roll(4) == 0) clip = Moved(clip);
    }

    void Draw(DrawList& list) const {
        list.Clear();
        for (const auto& thing : things) {
            if (thing.clip) list.PushClip(clips[*thing.clip]);
            Draw(list, thing);
            if (thing.clip) list.PopClip();
        }
    }

private:
    static constexpr int Count = 16;
    // `Kinds` stays last: it is the number of kinds, which `AnyThing` rolls below.
    enum class EKind { Box, Picture, Opaque, Panel, Disc, Fan, Kinds };
    struct Thing {
        EKind kind;
        Rect place;
        float turn;
        Color colour;
        float alpha;
        // An index into `clips`, or nothing for a thing that is not clipped.
        std::optional<std::size_t> clip;
    };

    void Draw(DrawList& list, const Thing& thing) const {
        const Quad corners = Turned(thing.place, thing.turn);
        // White leaves the picture's own colours as they are, and the alpha fades them.
        const Color tint = Color::White.WithAlpha(thing.alpha);
        switch (thing.kind) {
            case EKind::Box: list.AddQuad(nullptr, corners, WholeTexture, thing.colour.WithAlpha(thing.alpha)); break;
            case EKind::Picture: list.AddQuad(&picture, corners, WholeTexture, tint); break;
            // A cover of its own where it is upright.
            case EKind::Opaque: list.AddQuad(nullptr, corners, WholeTexture, thing.colour, Blend::Opaque); break;
            case EKind::Disc: list.AddQuad(&disc, corners, WholeTexture, tint, Blend::Normal, true); break;
            // One triangle over half of the quad, its three corners in different colours, so that
            // a redrawn part has to blend between them just as the whole does.
            case EKind::Fan: {
                const std::array fan{Vertex{corners[0], {0, 0}, thing.colour}, Vertex{corners[1], {0, 1}, tint},
                                     Vertex{corners[2], {1, 1}, Blue.WithAlpha(thing.alpha)}};
                list.AddTriangles(nullptr, fan, std::array<std::uint16_t, 3>{0, 1, 2});
                break;
            }
            case EKind::Panel: {
                // A sliced picture: a rim that fades, around an opaque middle that covers.
                const Rect& outer = thing.place;
                // A quarter of the shorter side, so that the middle keeps at least half of either
                // side. A panel of 40 x 20 gets a rim of 5 and a middle of 30 x 10.
                const float rim = std::min(outer.Width(), outer.Height()) / 4;
                const Rect inner{outer.min + rim, outer.max - rim};
                // Promised before the slices are added. The middle slice keeps the promise
                // whatever the thing's alpha is, as it is drawn in full white from a picture that
                // must be opaque. The panel ignores the thing's turn, so the promised rect and the
                // slice agree.
                list.WillCover(inner);
                // Four edges bound three columns, and likewise three rows below. Neighbouring
                // slices share the very same numbers, so no gap opens between them.
                const std::array xs{outer.min.x, inner.min.x, inner.max.x, outer.max.x};
                const std::array ys{outer.min.y, inner.min.y, inner.max.y, outer.max.y};
                for (std::size_t row = 0; row < 3; ++row) {
                    for (std::size_t column = 0; column < 3; ++column) {
                        const Quad slice = Box(xs[column], ys[row], xs[column + 1], ys[row + 1]);
                        const bool middle = row == 1 && column == 1;
                        list.AddQuad(middle ? &picture : nullptr, slice, WholeTexture,
                                     middle ? Color::White : thing.colour.WithAlpha(thing.alpha));
                    }
                }
                break;
            }
            case EKind::Kinds: break;
        }
    }

    static Quad Turned(const Rect& place, float degrees) {
        // An upright thing takes its corners from its place as they are, without rounding them by
        // way of a centre and a half size.
        if (degrees == 0) return Box(place.min.x, place.min.y, place.max.x, place.max.y);
        const float angle = glm::radians(degrees);
        const Vec2 half = place.Size() / 2.F;
        const Vec2 across = half.x * Vec2(std::cos(angle), std::sin(angle));
        // The direction of `across` turned by a quarter, scaled by the other half size, so that
        // the quad stays a rectangle.
        const Vec2 up = half.y * Vec2(-std::sin(angle), std::cos(angle));
        const Vec2 centre = place.Center();
        return {centre - across - up, centre - across + up, centre + across + up, centre + across - up};
    }

    Thing AnyThing() {
        // `Roll` stays below its argument, so `Kinds` itself does not come out.
        const auto kind = static_cast<EKind>(Roll(static_cast<std::size_t>(EKind::Kinds)));
        const Color colour{Between(0, 1), Between(0, 1), Between(0, 1), 1};
        Rect place = AnyPlace();
        // A round picture is transparent outside its circle only where it is not drawn much smaller than it is.
        if (kind == EKind::Disc) place.max = place.min + Vec2(Between(12, 45));
        // Half of the things start upright. An upright opaque quad can hide what lies below it, so
        // covers come up often enough to matter.
        return {kind, place, Roll(2) == 0 ? 0 : Between(0, 360), colour, Fade(), Clip()};
    }
    Rect AnyPlace() {
        // Places begin up to 10 units before the screen and may end past it, so shapes cross its
        // edges or lie wholly outside.
        const Vec2 min(Between(-10, 100), Between(-10, 100));
        return {min, min + Vec2(Between(3, 45), Between(3, 45))};
    }
    // Shifts a rect by up to 8 units each way and keeps its size, so its old and new places mostly
    // overlap.
    Rect Moved(const Rect& place) {
        const Vec2 step(Between(-8, 8), Between(-8, 8));
        return {place.min + step, place.max + step};
    }
    /// Now and then invisible, so that shapes come and go.
    float Fade() { return std::array{0.F, 0.3F, 0.6F, 1.F}[Roll(4)]; }
    std::optional<std::size_t> Clip() { return Roll(3) == 0 ? std::optional(Roll(clips.size())) : std::nullopt; }
    // From 0 to `sides` - 1. `sides` must not be 0, as the remainder would be undefined.
    std::size_t Roll(std::size_t sides) { return chance() % sides; }
    float Between(float low, float high) { return std::uniform_real_distribution<float>(low, high)(chance); }

    std::mt19937 chance;
    // Held by reference, so both textures have to outlive the scene, and the lists it fills point
    // to them as well.
    const Texture& picture;
    const Texture& disc;
    std::vector<Thing> things;
    std::array<Rect, 2> clips{};
};

// The counterpart of the test with fixed steps: eight seeds of 150 frames for each surface and
// each way of keeping the frame, 7200 frames for a rasteriser at most. It finds mixes of covers,
// clips and turns that nobody wrote down.
TEST_P(RendererTest, EveryFrameOfARandomSceneRedrawnWhereItChangedIsTheFrameDrawnWhole) {
    constexpr Vec2 Screen{100, 100};
    // At one pixel and two to a unit, and letterboxed at no whole number of pixels to a unit.
    constexpr std::array<glm::ivec2, 3> Surfaces{{{100, 100}, {200, 200}, {173, 151}}};
    constexpr unsigned Seeds = 8;
    constexpr int Frames = 150;
    Texture picture(2, 2, Texture::Format::Rgba);
    PaintSquares(picture, 200);
    Texture disc(16, 16, Texture::Format::Rgba);
    PaintDisc(disc);
    // Whether no two areas overlap and there are no more than `MostAreas`. An overlap would draw
    // the same pixels twice.
    const auto apart = [](std::span<const Damage::Area> areas) {
        for (std::size_t a = 0; a < areas.size(); ++a) {
            for (std::size_t b = a + 1; b < areas.size(); ++b) {
                if (Damage::Overlap(areas[a], areas[b])) return false;
            }
        }
        return areas.size() <= Damage::MostAreas;
    };
    for (const auto kept : {EKeptFrame::Apart, EKeptFrame::InSurface}) {
        for (const glm::ivec2 surface : Surfaces) {
            const std::string where = fmt::format(
                "{} at {}x{}", kept == EKeptFrame::Apart ? "kept apart" : "kept in the surface", surface.x, surface.y);
            for (unsigned seed = 1; seed <= Seeds; ++seed) {
                Renderer presenter(GetParam(), kept);
                Damage damage;  // Beside the presenter's, to look at its areas.
                RandomScene scene(seed, picture, disc);
                scene.Draw(list);
                presenter.Present(list, Screen, surface);
                // Given the same lists in the same order as the presenter, from the first frame
                // on, so that both compare the same pair of frames.
                damage.Find(list, Screen, surface);
                for (int frame = 1; frame <= Frames; ++frame) {
                    scene.Change();
                    scene.Draw(list);
                    presenter.Present(list, Screen, surface);
                    const auto areas = damage.Find(list, Screen, surface);
                    EXPECT_TRUE(apart(areas))
                        << where << ", seed " << seed << ", frame " << frame << ": too many areas, or overlapping ones";
                    const auto whole = KeepsTheFrameDrawnWhole(presenter, list, Screen, surface);
                    if (!whole) {
                        ADD_FAILURE() << where << ", seed " << seed << ", frame " << frame << ": " << whole.message();
                        // Later frames are mended from this one and would mostly repeat the same
                        // failure, so the next seed goes on.
                        break;
                    }
                }
            }
        }
    }
}

// Draws the page once before its field is written, so that the second picture also shows that a
// write reaches a page that was drawn before.
TEST_P(RendererTest, CutsFillAndOutlineFromADistanceFieldAndFollowsLaterWrites) {
    Texture page(1024, 1024, Texture::Format::Alpha);  // As large as the pages that edges are smoothed for.
    list.AddQuad(nullptr, Box(0, 0, 100, 100), WholeTexture, Color::White);
    // Four texels by three spread over the whole screen, so a texel is 25 units wide and 33 high.
    list.AddGlyph(&page, Box(0, 0, 100, 100), page.UvOf({0, 0, 4, 3}), Red, {.outline = 0.25F, .outlineColor = Blue});
    EXPECT_THAT(Draw().At(12, 50), IsColour(255, 255, 255));

    // The middle row of the field: full inside, then a value in the outline's range, then nothing.
    // Columns 12 and 37 are near the centres of the first two texels and show the fill and the
    // outline. Column 80, and row 90 in another row of the field, show the ground.
    const std::array<std::uint8_t, 4> field{255, 96, 0, 0};
    page.Write({0, 1, 4, 1}, field.data(), 4);
    const auto picture = Draw();
    EXPECT_THAT(picture.At(12, 50), IsColour(255, 0, 0));
    EXPECT_THAT(picture.At(37, 50), IsColour(0, 0, 255));
    EXPECT_THAT(picture.At(80, 50), IsColour(255, 255, 255));
    EXPECT_THAT(picture.At(12, 90), IsColour(255, 255, 255));
}

// The copy of a large texture is spread over frames. Drawing it after 0, 1 or 2 of them meets that
// copy at different stages, and the picture must be complete each time.
TEST_P(RendererTest, APreloadedFileIsWholeAtEveryMipmapWheneverItIsFirstDrawn) {
    constexpr int Side = 1600;  // More than one frame's share.
    const TemporaryFolder folder;
    Picture stripes{Side, Side};
    // The side is even, so `i % 2` is the column's parity and gives upright stripes of 0 and 200.
    // The first half of the rows is red and the second blue.
    for (int i = 0; i < Side * Side; ++i) {
        const std::uint8_t shade = i % 2 ? 200 : 0;
        stripes.pixels.push_back(i < Side * Side / 2 ? std::array<std::uint8_t, 4>{shade, 0, 0, 255}
                                                     : std::array<std::uint8_t, 4>{0, 0, shade, 255});
    }
    stripes.SavePng(folder.path / "stripes.png");
    BakeBlocks(folder.path / "stripes.png", {Side, Side});
    const Texture texture(Side, Side, folder.path / "stripes.png");

    for (const bool inBlocks : {false, true}) {
        // A window smaller than the full size keeps its copies in blocks, and copies them in whole rows of blocks.
        renderer.SetPixelsPerUnit(inBlocks ? 0.5F : 0);
        for (const int framesAhead : {0, 1, 2}) {
            SCOPED_TRACE(testing::Message() << (inBlocks ? "in blocks, " : "") << framesAhead << " frames ahead");
            // Drops what the last turn kept, so that the file is read and copied again.
            texture.Unload();
            renderer.Prefetch(texture);
            while (!texture.IsDecoded()) std::this_thread::yield();
            renderer.Preload(texture);
            list.Clear();
            // Frames with an empty list, which give the copy time to go on before the texture is
            // first seen.
            for (int frame = 0; frame < framesAhead; ++frame) Draw();

            list.AddQuad(&texture, Box(0, 0, 100, 100), WholeTexture, Color::White);
            // Shrunk sixteen times, the stripes have to average to (0 + 200) / 2 = 100. A mipmap
            // that was not filled, or was made from the wrong columns, would give another shade.
            const auto shrunk = Draw();
            EXPECT_THAT(shrunk.At(50, 10), IsColour(100, 0, 0));
            EXPECT_THAT(shrunk.At(50, 90), IsColour(0, 0, 100));
            // At full size column 1 is a bright stripe, and the last row belongs to the end of the
            // picture, which a copy from the top reaches last.
            EXPECT_THAT(Draw({Side, Side}).At(1, Side - 1), IsColour(0, 0, 200));
            // In pixels the full size alone takes 4 bytes for each of 1600 x 1600 texels. Blocks
            // take a quarter of that, and stay below it with the smaller mipmaps added.
            EXPECT_EQ(renderer.Textures().Bytes() < 4 * Side * Side, inBlocks);
        }
    }
}

TEST_P(RendererTest, AFileKeepsOnlyTheMipmapsThatTheScreenNeeds) {
    constexpr int Side = 64;
    const TemporaryFolder folder;
    Picture halves{Side, Side};
    for (int i = 0; i < Side * Side; ++i) {
        halves.pixels.push_back(i % Side < Side / 2 ? std::array<std::uint8_t, 4>{255, 0, 0, 255}
                                                    : std::array<std::uint8_t, 4>{0, 0, 255, 255});
    }
    halves.SavePng(folder.path / "halves.png");
    BakeBlocks(folder.path / "halves.png", {Side, Side});

    struct Case {
        float texelsPerUnit;
        float pixelsPerUnit;
        int firstMipmap;
        bool inBlocks;
    };
    bool decodedWhole = false;
    // The first mipmap kept is the smallest that still has a texel for each pixel. 4 texels to 1
    // pixel allow two halvings; 4 to 2.1 allow none, as 2 would be too few; 4 to 0.25 would allow
    // four, but the chain ends at 3. With 0 texels to a unit nothing is known of the size on
    // screen, so the whole chain stays.
    for (const auto [texelsPerUnit, pixelsPerUnit, firstMipmap, inBlocks] :
         {Case{4, 1, 2, false}, Case{4, 4, 0, false}, Case{4, 2.1F, 0, false}, Case{4, 0.25F, 3, true},
          Case{0.84F, 0.5F, 0, true}, Case{0.84F, 0.5F, 0, true}, Case{2, 1, 1, false}, Case{0, 1, 0, false},
          Case{4, 1, 2, false}}) {
        SCOPED_TRACE(testing::Message() << texelsPerUnit << " texels and " << pixelsPerUnit << " pixels to a unit");
        // A new renderer for each case, so that its count of bytes covers this texture alone.
        Renderer scaled(GetParam());
        scaled.SetPixelsPerUnit(pixelsPerUnit);
        const Texture texture(Side, Side, folder.path / "halves.png", true, texelsPerUnit);
        std::int64_t bytes = 0;
        // Sums the mipmaps from the first one kept down to 8 x 8. The first case is 16 x 16 and 8
        // x 8 in pixels: 1024 + 256 = 1280 bytes.
        for (int level = firstMipmap; level <= 3; ++level) {
            const int side = Side >> level;
            bytes += inBlocks ? static_cast<std::int64_t>(Blocks::BytesOf({side, side})) : 4 * side * side;
        }
        // Read for any screen, or for this one: either way it is drawn in the form that this one keeps.
        if (std::exchange(decodedWhole, !decodedWhole)) {
            texture.Prefetch();
        } else {
            scaled.Prefetch(texture);
        }
        list.Clear();
        list.AddQuad(&texture, Box(0, 0, 100, 100), WholeTexture, Color::White);
        const auto picture = scaled.Capture(list, {100, 100}, {100, 100});
        EXPECT_THAT(picture.At(10, 50), IsColour(255, 0, 0));
        EXPECT_THAT(picture.At(90, 50), IsColour(0, 0, 255));
        // An exact count, so a larger mipmap kept for nothing fails here, and so does a texture
        // kept in the wrong form.
        EXPECT_EQ(scaled.Textures().Bytes(), bytes);
    }
}

/// A picture whose sides no mipmap divides into whole blocks, and some halve to an odd number, with lines and stripes
/// that show a row, a column or a mipmap made from the wrong pixels, and a clear corner beside a soft rim.
Picture Art(glm::ivec2 size) {
    Picture art{size.x, size.y};
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const bool clear = x >= 100 && y >= 40;
            // Over these six columns the alpha falls from 255 by 40 at a time to 55, just before
            // the clear corner.
            const bool rim = x >= 94 && x < 100;
            // Lines that show a row or a column out of place, one texel wide in the smallest mipmap, and stripes
            // that show a mipmap made from the wrong pixels of the one above it.
            const bool line = (y >= 32 && y < 40 && x >= 32 && x < 88) || (x >= 64 && x < 72);
            const bool rowStripes = x < 32;
            const bool columnStripes = y >= 96 && x >= 32 && x < 64;
            const auto alpha = static_cast<std::uint8_t>(clear ? 0 : rim ? 255 - 40 * (x - 94) : 255);
            // Neighbouring stripes of 40 and 200 halve to 120. A mipmap that took one row or
            // column twice would show 40 or 200 instead.
            const auto stripe = static_cast<std::uint8_t>((rowStripes ? y : x) % 2 ? 200 : 40);
            using Pixel = std::array<std::uint8_t, 4>;
            // Lines win over stripes, and stripes over the gradient. Clear pixels keep a full blue
            // that must vanish once the colour is premultiplied. The red of 40 + x fits a byte up
            // to a width of 216.
            art.pixels.push_back(line ? Pixel{255, 255, 255, 255}
                                 : rowStripes || columnStripes
                                     ? Pixel{stripe, stripe, stripe, 255}
                                     : Pixel{static_cast<std::uint8_t>(40 + x),
                                             static_cast<std::uint8_t>(200 - x / 2 - y / 8),
                                             static_cast<std::uint8_t>(clear ? 255 : 90), alpha});
        }
    }
    return art;
}

// Compares what is read from the file with the same mipmaps compressed in memory. Starting at
// mipmap 2 or 3 with a new reader checks that `Seek` can pass over larger ones that were not read.
TEST(BlockFileTest, ReadBackGivesTheBlocksOfEveryMipmapARowAtATimeFromAnyMipmapOn) {
    constexpr glm::ivec2 Size{150, 118};
    const TemporaryFolder folder;
    Art(Size).SavePng(folder.path / "art.png");
    const auto mipmaps = *MipmapsOfPng(folder.path / "art.png", Size, 3, 0);
    ASSERT_EQ(mipmaps.size(), 4);
    WriteBlockFile(folder.path / "art.blocks", EBlockKind::Dxt5, 42, mipmaps);

    for (const int firstMipmap : {0, 2, 3}) {
        SCOPED_TRACE(testing::Message() << "from mipmap " << firstMipmap);
        BlockFileReader reader(folder.path / "art.blocks");
        EXPECT_EQ(reader.Header().size, Size);
        EXPECT_EQ(reader.Header().mipmaps, 4);
        EXPECT_EQ(reader.Header().fingerprint, 42);
        for (int level = firstMipmap; level < 4; ++level) {
            reader.Seek(level);
            const auto& [size, pixels] = mipmaps[level];
            ASSERT_EQ(reader.SizeOf(level), size);
            const auto wanted = Blocks::Compress(size, pixels.get());
            // A height of 1 still takes a whole row of blocks. A width of 150 needs 38 blocks, as
            // the last is partly filled.
            const std::size_t rowBytes = Blocks::BytesOf({size.x, 1});
            std::vector<std::uint8_t> row(rowBytes);
            for (int top = 0; top < size.y; top += Blocks::Side) {
                reader.ReadRow(row.data());
                // `top` counts pixels, so it is divided by the side of a block to find the row's
                // place among the blocks.
                ASSERT_TRUE(std::equal(row.begin(), row.end(), &wanted[top / Blocks::Side * rowBytes]))
                    << "mipmap " << level << ", row of blocks " << top / Blocks::Side;
            }
            EXPECT_THAT([&] { reader.ReadRow(row.data()); }, testing::Throws<std::exception>()) << "past the last row";
        }
    }
}

// Reads in binary mode, so that no byte is translated. A file that cannot be opened gives an empty
// string.
std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    // The stream is a temporary and closes at the end of the statement, so the bytes are in the
    // file before a test reads it again.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

/// Where a block file's header holds the count of mipmaps, and the length of a mipmap's deflated bytes.
constexpr std::size_t MipmapCountAt = 20;
constexpr std::size_t LengthAt(std::size_t mipmap) {
    // The lengths are 8 bytes each and start at byte 32, so that of mipmap 2 is at 48. For the
    // count itself this gives the end of the table, where the deflated bytes begin.
    return 32 + mipmap * sizeof(std::uint64_t);
}

/// Where each mipmap's deflated bytes lie in a block file: after the header, one after another.
std::vector<std::pair<std::size_t, std::size_t>> MipmapsIn(const std::string& blocks) {
    std::uint32_t count = 0;
    // Copied out byte by byte, as a string promises no alignment for a number. The bytes must be
    // those of a complete file: nothing here checks that the header is there.
    std::memcpy(&count, &blocks[MipmapCountAt], sizeof count);
    std::vector<std::pair<std::size_t, std::size_t>> mipmaps;
    std::size_t start = LengthAt(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        std::uint64_t length = 0;
        std::memcpy(&length, &blocks[LengthAt(i)], sizeof length);
        mipmaps.emplace_back(start, length);
        // The file holds no offsets, so each start is the sum of the lengths before it.
        start += length;
    }
    return mipmaps;
}

/// Every row of blocks of the mipmaps from `firstMipmap` on, or none when the reader reports the file.
std::optional<std::vector<std::uint8_t>> ReadMipmaps(const std::filesystem::path& file, int firstMipmap) {
    try {
        // Inside the `try`, as a broken header can be reported as early as here.
        BlockFileReader reader(file);
        std::vector<std::uint8_t> blocks;
        for (int level = firstMipmap; level < reader.Header().mipmaps; ++level) {
            reader.Seek(level);
            const glm::ivec2 size = reader.SizeOf(level);
            const std::size_t rowBytes = Blocks::BytesOf({size.x, 1});
            for (int top = 0; top < size.y; top += Blocks::Side) {
                blocks.resize(blocks.size() + rowBytes);
                // Read straight into the row just added at the end. If a later row throws, the
                // blocks gathered so far are dropped with the rest.
                reader.ReadRow(&blocks[blocks.size() - rowBytes]);
            }
        }
        return blocks;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

TEST(BlockFileTest, EveryBitFlippedInTheDeflatedBytesOfAMipmapIsReportedOrChangesNoBlock) {
    // Small, so that every bit can be flipped, and with sides that halve to odd ones.
    constexpr glm::ivec2 Size{76, 58};
    const TemporaryFolder folder;
    Art(Size).SavePng(folder.path / "art.png");
    BakeBlocks(folder.path / "art.png", Size);
    const auto file = folder.path / "art.blocks";
    // Kept in memory as the pattern for each damaged copy, so that flips do not add up.
    const std::string sound = ReadBytes(file);
    const auto mipmaps = MipmapsIn(sound);
    ASSERT_EQ(mipmaps.size(), 4);

    struct Case {
        const char* name;
        int flipped;
        int firstMipmap;
    };
    for (const auto [name, flipped, firstMipmap] : {
             // The numbers are the mipmap to damage and the first one to read. Reading from mipmap
             // 1 on meets the damage right after the largest was passed over.
             Case{"the largest", 0, 0},
             Case{"the first read after the largest is skipped", 1, 1},
             Case{"one in the middle of the chain", 2, 0},
             Case{"the last, whose end is the file's", 3, 0},
         }) {
        SCOPED_TRACE(name);
        WriteBytes(file, sound);
        const auto wanted = ReadMipmaps(file, firstMipmap);
        ASSERT_TRUE(wanted);
        int reported = 0;
        const auto [start, length] = mipmaps[flipped];
        for (std::size_t byte = start; byte < start + length; ++byte) {
            for (int bit = 0; bit < 8; ++bit) {
                std::string damaged = sound;
                damaged[byte] = static_cast<char>(damaged[byte] ^ (1 << bit));
                WriteBytes(file, damaged);
                const auto read = ReadMipmaps(file, firstMipmap);
                // A flip may be harmless, as a bit that does not affect the blocks may go
                // unreported. What must not happen is a change of the blocks without a report.
                if (!read) {
                    ++reported;
                } else if (read != wanted) {
                    ADD_FAILURE() << "bit " << bit << " of byte " << byte - start << " of mipmap " << flipped
                                  << " changes its blocks, and nothing is said";
                    // One silent change is enough to fail; going on could add thousands of
                    // messages.
                    return;
                }
            }
        }
        // Guards the loop itself: if no flip were reported, the flipped bytes would not be those
        // that the reader checks.
        EXPECT_GT(reported, 0);
    }
}

TEST_P(RendererTest, APageDrawnFromItsBlocksLooksAsItsPixelsDidAtEveryMipmapAndStaysClearWhereItWasClear) {
    constexpr glm::ivec2 Size{150, 118};
    const TemporaryFolder folder;
    const Picture art = Art(Size);
    art.SavePng(folder.path / "art.png");
    BakeBlocks(folder.path / "art.png", Size);
    // What each mipmap should hold: the pixels premultiplied, then halved.
    std::vector<std::vector<glm::vec4>> levels(1);
    for (const auto& pixel : art.pixels) {
        const glm::vec4 straight = glm::vec4(pixel[0], pixel[1], pixel[2], pixel[3]) / 255.F;
        // Multiplied by the alpha before any halving, so that the blue of clear pixels adds
        // nothing to the average at their edge.
        levels[0].push_back({glm::vec3(straight) * straight.a, straight.a});
    }
    for (int level = 1; level <= 3; ++level) {
        const glm::ivec2 large = Size / (1 << (level - 1));
        const glm::ivec2 small = large / 2;
        auto& halved = levels.emplace_back();
        for (int y = 0; y < small.y; ++y) {
            for (int x = 0; x < small.x; ++x) {
                // Looks the larger mipmap up by its index, since adding a level can move the
                // earlier ones. An odd last row or column is left out: a width of 75 halves to 37
                // from columns 0 to 73.
                const auto at = [&](int dx, int dy) { return levels[level - 1][(2 * y + dy) * large.x + 2 * x + dx]; };
                halved.push_back((at(0, 0) + at(1, 0) + at(0, 1) + at(1, 1)) / 4.F);
            }
        }
    }

    for (int firstMipmap = 0; firstMipmap <= 3; ++firstMipmap) {
        SCOPED_TRACE(testing::Message() << "from mipmap " << firstMipmap);
        Renderer scaled(GetParam());
        // At one texel to a unit, 0.9 pixels keeps the full size, 0.45 the first halving, and so
        // on. Staying below 1 makes the renderer take the blocks.
        scaled.SetPixelsPerUnit(0.9F / static_cast<float>(1 << firstMipmap));
        const Texture texture(Size.x, Size.y, folder.path / "art.png", true, 1);
        list.Clear();
        list.AddQuad(&texture, Box(0, 0, Size.x, Size.y), WholeTexture, Color::White);
        // The picture has the size of the mipmap under test, so that its texels can be compared
        // with pixels one by one.
        const glm::ivec2 shown = Size / (1 << firstMipmap);
        const auto picture = scaled.Capture(list, Size, shown);
        // The bound is half of what the first mipmap kept would take in pixels. At full size the
        // blocks take 18240 bytes, 24400 with the smaller mipmaps, below the limit of 35400.
        EXPECT_LT(scaled.Textures().Bytes(), Size.x * Size.y * 4 / (1 << (2 * firstMipmap)) / 2) << "kept in blocks";

        float worst = 0;
        float total = 0;
        for (int y = 0; y < shown.y; ++y) {
            for (int x = 0; x < shown.x; ++x) {
                // Nothing lies under the page, so the premultiplied colour is what is seen, and
                // the wanted value needs only to be scaled back to levels.
                const glm::vec4 wanted = levels[firstMipmap][y * shown.x + x] * 255.F;
                const auto got = picture.At(x, y);
                for (int channel = 0; channel < 3; ++channel) {
                    const float error = std::abs(static_cast<float>(got[channel]) - wanted[channel]);
                    worst = std::max(worst, error);
                    total += error;
                }
                if (wanted.a == 0) EXPECT_THAT(got, IsColour(0, 0, 0)) << x << ", " << y << " is clear";
            }
        }
        // The mean catches a shift or a wrong shade over large parts, and the worst error a single
        // line out of place, which the mean would hide.
        EXPECT_LT(total / static_cast<float>(3 * shown.x * shown.y), 2.5F);
        EXPECT_LT(worst, 24);
    }
}

TEST_P(RendererTest, DrawsAFileUprightAndReportsABrokenOneOnce) {
    const TemporaryFolder folder;
    Picture{1, 2, {{255, 0, 0, 255}, {0, 0, 255, 132}}}.SavePng(folder.path / "good.png");  // Exact in blocks.
    // A picture of many rows, cut short half way through its pixels.
    Picture{64, 64, std::vector<std::array<std::uint8_t, 4>>(64 * 64, {9, 99, 199, 255})}.SavePng(folder.path /
                                                                                                  "whole.png");
    std::ifstream whole(folder.path / "whole.png", std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(whole), {}};
    std::ofstream(folder.path / "cut.png", std::ios::binary) << bytes.substr(0, bytes.size() / 2);

    const Texture good(1, 2, folder.path / "good.png");
    const Texture missing(1, 2, folder.path / "missing.png");
    const Texture cut(64, 64, folder.path / "cut.png");
    renderer.Prefetch(good);
    // The good page is drawn first and the broken ones over it, so that it also shows that they
    // leave what lies under them alone.
    list.AddQuad(&good, Box(0, 0, 100, 100), WholeTexture, Color::White);
    list.AddQuad(&missing, Box(0, 0, 100, 100), WholeTexture, Color::White);
    list.AddQuad(&cut, Box(0, 0, 100, 100), WholeTexture, Color::White);

    Draw();
    // Drawn a second time, so that a file reported on every frame would show up twice in the log.
    const auto picture = Draw();
    EXPECT_THAT(picture.At(50, 5), IsColour(255, 0, 0));
    // The second pixel of the file is blue at alpha 132, which over nothing shows as 132. It is
    // found near the bottom, so the picture is not upside down.
    EXPECT_THAT(picture.At(50, 95), IsColour(0, 0, 132));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("missing.png"), HasSubstr("cut.png")));
}

TEST_P(RendererTest, APageWhoseBlocksCannotBeReadIsReportedOnceAndDrawnFromItsPicture) {
    constexpr glm::ivec2 Size{64, 64};
    const TemporaryFolder folder;
    const auto bake = [&](const std::string& name, const Picture& picture) {
        picture.SavePng(folder.path / (name + ".png"));
        BakeBlocks(folder.path / (name + ".png"), {picture.width, picture.height});
    };
    const auto blocksOf = [&](const std::string& name) { return ReadBytes(folder.path / (name + ".blocks")); };
    const auto write = [&](const std::string& name, const std::string& bytes) {
        WriteBytes(folder.path / (name + ".blocks"), bytes);
    };
    const Picture red{Size.x, Size.y, std::vector<std::array<std::uint8_t, 4>>(Size.x * Size.y, {255, 0, 0, 255})};
    const std::vector<std::string> broken{"cut",      "damaged", "header", "other",  "missing",
                                          "checksum", "short",   "after",  "longer", "more"};
    // Starts each page from the same sound file, after which each gets a fault of its own. The
    // picture beside it stays good.
    for (const auto& name : broken) bake(name, red);
    const std::string whole = blocksOf("cut");
    // Ends the file within its mipmaps, so that the lengths in the header promise more than is
    // there.
    write("cut", whole.substr(0, whole.size() * 3 / 4));
    std::string damaged = whole;
    // Inverts 16 bytes from the middle on, and leaves the size of the file and its lengths as they
    // were.
    for (std::size_t i = damaged.size() / 2; i < damaged.size() / 2 + 16; ++i)
        damaged[i] = static_cast<char>(~damaged[i]);
    write("damaged", damaged);
    // Less than the 32 bytes that come before the table of lengths.
    write("header", whole.substr(0, 10));
    // The smallest mipmap's stream ends the file, with its checksum in the last 4 bytes.
    std::string checksum = whole;
    checksum.back() = static_cast<char>(checksum.back() ^ 1);
    write("checksum", checksum);
    const auto withLastLength = [&](std::string bytes, int change) {
        const auto mipmaps = MipmapsIn(whole);
        // A negative change is converted to unsigned and wraps, which still subtracts it. The
        // length is taken from the sound file, whatever bytes were passed.
        const std::uint64_t length = mipmaps.back().second + change;
        std::memcpy(&bytes[LengthAt(mipmaps.size() - 1)], &length, sizeof length);
        return bytes;
    };
    // Its length, and the file, 4 bytes short: the checksum is cut off, and the lengths still add up.
    write("short", withLastLength(whole.substr(0, whole.size() - 4), -4));
    // No length in the header counts these 4 bytes.
    write("after", whole + "more");
    // Bytes after its stream, which its length counts.
    write("longer", withLastLength(whole + "more", 4));
    // A stream that holds more than its blocks, with a sound checksum.
    const auto [lastStart, lastLength] = MipmapsIn(whole).back();
    // The last mipmap is 8 x 8, four blocks of 16 bytes. The buffer is one block larger, and that
    // block stays zero after the 64 bytes are inflated into it.
    std::string blocks(Blocks::BytesOf(Size / 8) + 16, '\0');
    uLongf blockBytes = blocks.size();
    uncompress(reinterpret_cast<Bytef*>(blocks.data()), &blockBytes, reinterpret_cast<const Bytef*>(&whole[lastStart]),
               lastLength);
    ASSERT_EQ(blockBytes, Blocks::BytesOf(Size / 8));
    // `compressBound` gives room for the worst case; `compress` then sets `moreBytes` to the
    // length that it used.
    std::string more(compressBound(blocks.size()), '\0');
    uLongf moreBytes = more.size();
    compress(reinterpret_cast<Bytef*>(more.data()), &moreBytes, reinterpret_cast<const Bytef*>(blocks.data()),
             blocks.size());
    // The new stream takes the place of the last one, and its entry in the table is changed by the
    // difference, so that the lengths add up to the file's end.
    write("more", withLastLength(whole.substr(0, lastStart) + more.substr(0, moreBytes),
                                 static_cast<int>(moreBytes) - static_cast<int>(lastLength)));
    // Baked from a picture of another size.
    bake("other", Picture{32, 32, std::vector<std::array<std::uint8_t, 4>>(32 * 32, {0, 0, 255, 255})});
    // Saved over the blue picture, but not baked again, so the blocks left beside it are 32 x 32
    // and blue. Blocks drawn by mistake would show in the colour.
    red.SavePng(folder.path / "other.png");
    std::filesystem::remove(folder.path / "missing.blocks");

    renderer.SetPixelsPerUnit(0.5F);
    // A deque does not move its elements when it grows at the end, so the addresses given to the
    // list stay good while later pages are added.
    std::deque<Texture> pages;
    for (const auto& name : broken) {
        const std::int64_t bytesBefore = renderer.Textures().Bytes();
        const Texture& page = pages.emplace_back(Size.x, Size.y, folder.path / (name + ".png"));
        list.Clear();
        list.AddQuad(&page, Box(0, 0, 100, 100), WholeTexture, Color::White);
        EXPECT_THAT(Draw().At(50, 50), IsColour(255, 0, 0)) << name;
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(name + ".blocks"))) << name;
        // The four mipmaps from 64 x 64 to 8 x 8 hold 4096 + 1024 + 256 + 64 = 5440 texels, which
        // is 85 x 64, at 4 bytes each.
        EXPECT_EQ(renderer.Textures().Bytes() - bytesBefore, 4 * 85 * 64) << name << " is kept in pixels";
    }
    // Draws the ten pages again in one frame. They were reported above, so the log must stay
    // empty.
    for (const auto& page : pages) list.AddQuad(&page, Box(0, 0, 100, 100), WholeTexture, Color::White);
    Draw();
    EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << "reported once";
}

/// An opaque blue page, baked.
void BakeBluePage(const std::filesystem::path& picture, glm::ivec2 size) {
    Picture{size.x, size.y, std::vector<std::array<std::uint8_t, 4>>(size.x * size.y, {0, 0, 255, 255})}.SavePng(
        picture);
    BakeBlocks(picture, size);
}

TEST_P(RendererTest, BlocksOfAKindThatTheDriverHasNoFormatForAreNeverHandedToItAsPixels) {
    const TemporaryFolder folder;
    const glm::ivec2 size{64, 64};
    BakeBluePage(folder.path / "blue.png", size);
    struct Case {
        const char* name;
        std::vector<BlockFormat> formats;
        /// Read before the driver's formats are known, as the splash is.
        bool readAhead;
        bool reported;
    };
    // With no formats offered there is nothing wrong to report, and the picture is used quietly,
    // even if blocks were read ahead. A kind offered with format 0 is a contradiction, so the
    // block file is named in an error.
    for (const auto& [name, formats, readAhead, reported] : {
             Case{"a driver without formats", {}, false, false},
             Case{"read in blocks ahead, for a driver without formats", {}, true, false},
             Case{"a driver that lists the kind with no format for it", {{EBlockKind::Dxt5, 0}}, false, true},
             Case{"read in blocks ahead, for a driver with no format for them", {{EBlockKind::Dxt5, 0}}, true, true},
         }) {
        SCOPED_TRACE(name);
        Renderer scaled(GetParam());
        scaled.OfferBlocks(formats);
        scaled.SetPixelsPerUnit(0.5F);
        const Texture page(size.x, size.y, folder.path / "blue.png");
        // Asks the texture itself for blocks, without the renderer, so the choice is made before
        // it is known that they cannot be used.
        if (readAhead) page.Prefetch(0, {EBlockKind::Dxt5});
        list.Clear();
        list.AddQuad(&page, Box(0, 0, 100, 100), WholeTexture, Color::White);
        const auto picture = scaled.Capture(list, {100, 100}, {100, 100});
        // Three spots along the diagonal, as block bytes taken for pixels could be blue in one
        // place by chance.
        for (const glm::ivec2 at : {glm::ivec2(5, 5), glm::ivec2(50, 50), glm::ivec2(95, 95)}) {
            EXPECT_THAT(picture.At(at.x, at.y), IsColour(0, 0, 255)) << at.x << ", " << at.y;
        }
        if (reported) {
            EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("blue.blocks")));
        } else {
            EXPECT_THAT(TakeErrors(), testing::IsEmpty());
        }
        EXPECT_EQ(scaled.Textures().Bytes(), 4 * 85 * 64) << "kept in pixels";
    }
}

TEST_P(RendererTest, BlocksThatTheDriverRefusesAreReportedAndTheirPageDrawnFromItsPicture) {
    const TemporaryFolder folder;
    const glm::ivec2 size{64, 64};
    BakeBluePage(folder.path / "blue.png", size);
    constexpr unsigned NoFormat = 0x1234;
    // Unlike 0 in the test above, this number does not tell the renderer that there is no format,
    // so the refusal is met only when the blocks are handed over.
    renderer.OfferBlocks({{EBlockKind::Dxt5, NoFormat}});
    renderer.SetPixelsPerUnit(0.5F);
    const Texture page(size.x, size.y, folder.path / "blue.png");
    list.AddQuad(&page, Box(0, 0, 100, 100), WholeTexture, Color::White);
    // The first frame already has to show the picture: the page is read again in pixels within the
    // same `Draw`.
    EXPECT_THAT(Draw().At(50, 50), IsColour(0, 0, 255));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("blue.png")));
    EXPECT_EQ(renderer.Textures().Bytes(), 4 * 85 * 64);
}

}  // namespace
}  // namespace Engine

/*
 * Shows the picture and geometry tools on pictures computed here, so that most of these scenes
 * need no image files. Sample computes a bitmap from a function of place, TargetWith puts it into
 * a render target, and AddFrame shows a target on a captioned plate. Where a tool writes a
 * picture, its target is created and framed first and filled afterwards. Each scene is a TestScene
 * whose build sets up the stage; some also have a play that finishes the job.
 */
#include <fmt/format.h>

#include "app/form/Kit.h"
#include "devtools/GameDriver.h"
#include "devtools/scenes/ModifyImg.h"
#include "devtools/scenes/TestScene.h"
#include "engine/ui/RawImage.h"
#include "table/geometry/BoardCamera.h"
#include "table/geometry/CustomPlane.h"
#include "table/geometry/GizmosUtils.h"
#include "table/geometry/SDFTools.h"

namespace Main {
namespace {

using enum ETestLayout;

constexpr int SampleSize = 160;

/// A square picture, by places from -1 to 1.
Bitmap Sample(const std::function<Color(Vec2)>& colorAt) {
    // Takes the centre of each pixel. With 160 pixels, the first lies at 0.5 / 80 - 1 = -0.99375
    // and the last at 0.99375, so the pattern is symmetric and the edges themselves are not
    // reached.
    return {SampleSize, SampleSize,
            [&](int x, int y) { return colorAt((Vec2(x, y) + 0.5F) / (SampleSize / 2.F) - 1.F); }};
}

RenderTarget TargetWith(const Bitmap& picture) {
    RenderTarget target(picture.Width(), picture.Height());
    target.Blit(picture);
    return target;
}

/// Shows what a target holds, now and later, on a dark plate.
void AddFrame(Builder stage, const std::string& caption, const RenderTarget& target, float size, Vec2 at) {
    const Builder plate = Kit::Picture(stage, caption, "kit/round", Vec2(size), Kit::Palette::Ink).At(at);
    plate.Child("Picture").Stretch({16, 16}).Add<RawImage>().texture = target.GetTexture();
    // Just below the plate: for a size of 420 the caption's centre is 244 under the plate's.
    Kit::Label(plate, "Caption", {size, 56}, Kit::FontSize::Small).Words(caption).At(0, -size / 2 - 34);
}

void BuildModifyImg(TestPage page) {
    auto& test = page.stage.Add<ModifyImg>();
    test.tex = Sample([](Vec2 place) {
        const Color color = Lerp(Color::Hex(0x8a1220), Color::Hex(0xfff3c4), (place.x + 1) / 2);
        // A disc of radius 0.95 with a soft edge. Multiplying by 80 turns the distance into
        // pixels, so alpha goes from 0 to 1 over a single pixel, between 0.95 and 0.9375.
        return color.WithAlpha(Clamp01((0.95F - glm::length(place)) * SampleSize / 2));
    });
    RenderTarget saved(SampleSize, SampleSize);
    AddFrame(page.stage, "Source", TargetWith(test.tex), 420, {-230, 190});
    AddFrame(page.stage, "Saved", saved, 420, {230, 190});
    // The handler holds its own copy of the target, as the local one ends with this function. It
    // relies on the copy drawing into the same picture that the frame shows.
    test.onSaved.Connect(test, [saved](const Bitmap& picture, const std::filesystem::path& file) mutable {
        saved.Blit(picture);
        Debug::Log("Saved " + file.string());
    });

    const auto start = Kit::Button(page.stage, "Start", Kit::Green).At(0, -300);
    start.Label().Words("Start");
    // The scene's play clicks through this member, so it has to be set here.
    test.start = start.Get<Button>();
}

const TestScene Images{{
    .name = "ModifyImg",
    .summary = "Start fades the picture's dark parts, and saves the result in the data folder.",
    .layout = StageAndLog,
    .build = BuildModifyImg,
    .play =
        [](GameDriver& game, Builder stage) {
            game.Step();
            stage.Get<ModifyImg>().start->Click();
        },
}};

void BuildPlane(TestPage page) {
    // The plane is measured in small units, so one of them is made 400 canvas units long.
    const Builder plane = page.stage.Child("Plane").Scale(400);
    // The checks follow the plane's own count of columns, so that each cell of the mesh gets one
    // square.
    const int cells = plane.Add<CustomPlane>().cols;
    const Bitmap checks = Sample([cells](Vec2 place) {
        // Brings the place to 0 to 1 and then to a cell. With five cells the first pixel gives
        // 0.016 and the last 4.98, so the index stays between 0 and 4.
        const glm::ivec2 cell((place + 1.F) / 2.F * static_cast<float>(cells));
        return (cell.x + cell.y) % 2 == 0 ? Kit::Palette::Violet : Kit::Palette::Gold;
    });
    plane.Add<MeshFilter>().texture = TargetWith(checks).GetTexture();
}

const TestScene Planes{{
    .name = "CustomPlane",
    .summary = "A mesh of five by five cells, with a square of its texture in each.",
    .layout = StageOnly,
    .build = BuildPlane,
}};

/// The board is in world units, so it stands outside the page's canvas.
void BuildBoard(Builder board) {
    auto& camera = board.Child("Camera").At(0, 2).With<DrawPoint>().Add<BoardCamera>();
    camera.Owner().Get<DrawPoint>()->scale = 0.4F;
    camera.eularXOffset = 25;
    // The points must lie between these planes. They are 1.8 below the camera and 3.4 ahead, which
    // at a tilt of 25 degrees is a depth of about 3.4 * 0.91 + 1.8 * 0.42 = 3.8.
    camera.Cam().nearClipPlane = 1;
    camera.Cam().farClipPlane = 5;
    for (const auto& [x, color] :
         {std::pair{-1.4F, Kit::Palette::Red}, {0.F, Kit::Palette::Gold}, {1.4F, Color::Hex(0x4db2ff)}}) {
        auto& point = board.Child("Point").Add<DrawPoint>();
        point.Owner().SetLocalPosition({x, 0.2F, 3.4F});
        point.color = color;
        point.scale = 0.6F;
    }
}

const Template BoardTemplate{"BoardCameraSample", BuildBoard};

const TestScene BoardCameras{{
    .name = "BoardCamera",
    .summary = "The frustum that meshes are culled against, tilted by 25 degrees, and three points inside it.",
    .layout = StageOnly,
    .build =
        [](TestPage page) {
            // Build sets only the view. The subject comes from play, which instantiates the board
            // as a separate object and hands it over.
            auto& overlay = page.stage.With<Image>("kit/round", Kit::Palette::Ink).Child("Overlay").Add<GizmoOverlay>();
            overlay.focus = {0, 0, 3.2F};
            overlay.view = Euler({14, -76, 0});
            overlay.zoom = 105;
        },
    .play = [](GameDriver&,
               Builder stage) { stage.Find("Overlay").Get<GizmoOverlay>().subject = BoardTemplate.Instantiate(); },
}};

void BuildDistanceField(TestPage page) {
    auto& generator = page.stage.Add<SDFGenerator>();
    generator.input = Sample([](Vec2 place) {
        // A diamond with a round hole in its middle, so the field has an outer and an inner edge
        // to measure from.
        const bool inDiamond = std::abs(place.x) + std::abs(place.y) < 0.85F;
        return inDiamond && glm::length(place) > 0.15F ? Kit::Palette::Gold : Color::Clear;
    });
    AddFrame(page.stage, "Input", TargetWith(generator.input), 580, {0, 385});
    // The output is created before Generate runs, so that the generator and the frame share one
    // target.
    AddFrame(page.stage, "Distance field", generator.output.emplace(SampleSize, SampleSize), 580, {0, -305});
    generator.Generate();
}

const TestScene DistanceFields{{
    .name = "SDFGenerator",
    .summary = "The signed distance field of a shape: the deeper inside, the brighter.",
    .layout = StageOnly,
    .build = BuildDistanceField,
}};

void BuildShadowTransition(TestPage page) {
    auto& transition = page.stage.Add<ShadowTransition>();
    for (int key = 0; const float radius : {0.25F, 0.6F, 0.95F}) {
        // The centre moves towards the middle as the radius grows: 0.25 gives (-0.42, 0.42), 0.6
        // gives (-0.21, 0.21) and 0.95 gives the middle itself. Each disc thus holds the one
        // before, as a growing light should.
        const Vec2 centre = Vec2(-0.6F, 0.6F) * (0.95F - radius);
        // The reference is used only within this round, because the next emplace_back may move the
        // keys.
        const Bitmap& picture = transition.shadowKeys.emplace_back(
            Sample([&](Vec2 place) { return glm::distance(place, centre) < radius ? Color::White : Color::Clear; }));
        // Puts the three keys at -300, 0 and 300. It has to come before the next line, which
        // advances `key`.
        const float x = 300 * static_cast<float>(key - 1);
        AddFrame(page.stage, fmt::format("Key {}", key++), TargetWith(picture), 280, {x, 360});
    }
    // Both maps exist and are framed before the two calls below fill them from the keys, which
    // must be complete by then.
    AddFrame(page.stage, "Hard", transition.shadowHardTrans.emplace(SampleSize, SampleSize), 425, {-227, -170});
    AddFrame(page.stage, "Smooth", transition.shadowSmoothTrans.emplace(SampleSize, SampleSize), 425, {227, -170});
    transition.GenerateHardTrans();
    transition.GenerateSmoothTrans1();
}

const TestScene ShadowTransitions{{
    .name = "ShadowTransition",
    .summary = "Three stages of a growing light, folded into one map: in steps, and along their distance fields.",
    .layout = StageOnly,
    .build = BuildShadowTransition,
}};

}  // namespace
}  // namespace Main

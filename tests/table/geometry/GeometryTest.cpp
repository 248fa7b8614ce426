/*
 * Tests the table's geometry code against figures that can be worked out by hand: grid meshes,
 * matrices, a tilted camera's culling, debug lines, distance fields and the shadow textures
 * blended from them. The image tests draw small bitmaps as text with Shape, run a generator into a
 * render target emplaced beforehand and read the result back through Alphas.
 */
#include "engine/render/Texture.h"
#include "engine/scene/Template.h"
#include "support/EngineTest.h"
#include "table/geometry/BoardCamera.h"
#include "table/geometry/CustomPlane.h"
#include "table/geometry/GizmosUtils.h"
#include "table/geometry/MatrixUtils.h"
#include "table/geometry/SDF.h"
#include "table/geometry/SDFTools.h"

namespace Main {
namespace {

using testing::Each;
using testing::ElementsAre;
using GeometryTest = EngineTest;

MATCHER_P(IsAbout, expected, "") {
    return glm::distance(arg, expected) < 1e-4F;
}

/// White where a row has a '#'. The first row is the bottom one.
Bitmap Shape(const std::vector<std::string>& rows) {
    // The first row sets the width, so there has to be one, and the others must be at least as
    // long.
    return {static_cast<int>(rows[0].size()), static_cast<int>(rows.size()),
            [&](int x, int y) { return rows[y][x] == '#' ? Color::White : Color::Clear; }};
}

std::vector<int> Alphas(const std::optional<RenderTarget>& target) {
    const auto bytes = target->GetTexture()->Pixels();
    std::vector<int> alphas;
    // Pixels come as four bytes with the alpha last, at 3, 7, 11 and so on.
    for (std::size_t i = 3; i < bytes.size(); i += 4) alphas.push_back(bytes[i]);
    return alphas;
}

TEST_F(GeometryTest, AGridRunsRowByRowAndSpacesItsRowsLikeItsColumns) {
    using namespace MeshUtils;
    EXPECT_THAT(CalculateTriangle(1, 2), ElementsAre(0, 2, 1, 2, 3, 1, 2, 4, 3, 4, 5, 3));
    EXPECT_THAT(CalculateVertices(2, 1, {1, 1}, 1),
                ElementsAre(Vec3(-1, -1, 0), Vec3(0, -1, 0), Vec3(1, -1, 0), Vec3(-1, 0, 0), Vec3(0), Vec3(1, 0, 0)));
    // Against the first corner of the call above, x is mirrored and tripled and y is not; with the
    // offset that makes 10 + 3 and 20 - 1.
    EXPECT_EQ(CalculateVertices(2, 1, {3, 1}, -1, Vec2(10, 20))[0], Vec3(13, 19, 0));
    EXPECT_EQ(CalculateUV(2, 1)[4], Vec2(0.5F, 1));
    EXPECT_THROW(CalculateTriangle(256, 256), std::length_error);
}

TEST_F(GeometryTest, TheMatricesTiltAboutXAndLookAlongMinusZ) {
    using namespace MatrixUtils;
    const Vec4 point(2, 4, 6, 1);
    // The point less the position is (1, 2, 3); undoing a quarter turn about X makes that (1, 3,
    // -2), and the camera matrix below also flips z.
    EXPECT_THAT(World2LocalMatrix_PosFull_EularX_ScaleNone({1, 2, 3}, 90) * point, IsAbout(Vec4(1, 3, -2, 1)));
    EXPECT_THAT(World2CameraMatrix_PosFull_EularX_ScaleNone({1, 2, 3}, 90) * point, IsAbout(Vec4(1, 3, 2, 1)));
    EXPECT_THAT(ProjectionMatrix(90, 2, 1, 3) * point, IsAbout(Vec4(1, 4, -15, -6)));
}

TEST_F(GeometryTest, TheBoardCameraCullsAMeshOutsideItsTiltedFrustum) {
    auto& plane = SceneObject::Create("Plane").Add<CustomPlane>().Owner();
    auto& camera = SceneObject::Create("Board").Add<BoardCamera>();
    camera.Owner().SetEulerAngles({20, 0, 0});
    camera.eularXOffset = 25;  // Together they look down by 45 degrees.
    const auto isKeptAt = [&](Vec3 position) {
        plane.SetPosition(position);
        // Visibility is settled during a step, so the moved plane needs one before it is asked.
        Step();
        return plane.Get<MeshFilter>()->IsVisible();
    };
    EXPECT_TRUE(isKeptAt({0, -30, 10}));
    // The point (0, -10, 10) lies on the view axis at a depth of about 14.1; from there 14 to the
    // side is still in view and 18 is not.
    EXPECT_TRUE(isKeptAt({14, -10, 10}));
    EXPECT_FALSE(isKeptAt({18, -10, 10}));
    EXPECT_FALSE(isKeptAt({0, 0, 10}));
    EXPECT_FALSE(isKeptAt({0, 10, -10}));
}

TEST_F(GeometryTest, TheOverlayGetsAFrustumsEdgesAndAPointsCube) {
    EXPECT_THAT(GizmosUtils::GetCorners({0, 0, 1}, Axis::Forward, Axis::Up, 90, 2, 3),
                ElementsAre(IsAbout(Vec3(6, 3, 4)), IsAbout(Vec3(-6, 3, 4)), IsAbout(Vec3(6, -3, 4)),
                            IsAbout(Vec3(-6, -3, 4))));

    Gizmos gizmos;
    auto& camera = SceneObject::Create("Board").Add<BoardCamera>();
    camera.OnDrawGizmos(gizmos);
    EXPECT_TRUE(gizmos.lines.empty());
    Step();
    camera.OnDrawGizmos(gizmos);
    EXPECT_EQ(gizmos.lines.size(), 12U);

    camera.Owner().Add<DrawPoint>().OnDrawGizmos(gizmos);
    EXPECT_EQ(gizmos.cubes.at(0).color, (Color{0.5F, 0.5F, 0.5F, 1}));
    EXPECT_EQ(gizmos.color, (Color{0, 1, 0, 1}));

    const Template removed("Removed", [](Builder root) { root.Add<DrawPoint>().removeOnPlay = true; });
    EXPECT_EQ(removed.Instantiate().Get<DrawPoint>(), nullptr);
}

TEST_F(GeometryTest, TheDistanceFieldAgreesWithASearchOfEveryPixel) {
    // Whole distances to the nearest pixel on the other side of the edge, found by trying them all.
    const std::vector<std::vector<int>> depths{
        {-1, -1, -1, -1, -1, -1, -2, -2, -3, -4},  //
        {-1, +1, +1, +1, +1, -1, -1, -2, -2, -3},  //
        {-1, +1, +2, +2, +1, +1, -1, -1, -2, -2},  //
        {-1, +1, +2, +2, +2, +1, +1, -1, -1, -1},  //
        {-1, +1, +1, +2, +1, +1, -1, -1, +1, -1},  //
        {-1, -1, +1, +1, +1, -1, -1, -1, -1, -1},  //
        {-2, -1, -1, -1, -1, -1, -2, -2, -2, -2},
    };
    const Bitmap shape(10, 7, [&](int x, int y) { return depths[y][x] > 0 ? Color::White : Color::Clear; });
    const Bitmap field = SDF::SDFUtils::SDFColor(shape, [](Color color) { return color.a == 0; });
    for (int y = 0; y < 7; ++y) {
        // The field stores (depth + 4) / 8, 4 being the largest depth here: -4 gives 0 and 2 gives
        // 0.75. Eighths are exact in a float, so the comparison can be too.
        for (int x = 0; x < 10; ++x) EXPECT_EQ(field.At(x, y).r * 8 - 4, depths[y][x]) << x << "," << y;
    }
}

TEST_F(GeometryTest, AFieldWithNoEdgeIsUniform) {
    SDFGenerator generator;
    generator.output.emplace(400, 1);
    for (const auto [pixel, alpha] : {std::pair{'#', 255}, {'.', 0}}) {
        generator.input = Shape({std::string(400, pixel)});
        generator.Generate();
        EXPECT_THAT(Alphas(generator.output), Each(alpha));
    }
}

TEST_F(GeometryTest, ShadowKeysFoldIntoStepsAndIntoSlopes) {
    ShadowTransition transition;
    transition.shadowKeys = {Shape({"#....."}), Shape({"###..."}), Shape({"#####."})};
    transition.shadowHardTrans.emplace(6, 1);
    transition.shadowSmoothTrans.emplace(6, 1);
    transition.GenerateHardTrans();
    // A pixel gets 255 times the share of the keys that cover it: the second lies in two of three,
    // which gives 170.
    EXPECT_THAT(Alphas(transition.shadowHardTrans), ElementsAre(255, 170, 170, 85, 85, 0));

    // The fields are (1 -1 -2 -3 -4 -5) / 10, (3 2 1 -1 -2 -3) / 6 and (5 4 3 2 1 -1) / 10, which makes the sums
    // 1, 1/2 + 5/13, 1/2 + 5/22, 3/11, 3/26 and 0.
    transition.GenerateSmoothTrans1();
    // Each of the two pairs of neighbouring keys adds up to one half. For the second pixel the
    // first pair gives (1/3) / (1/3 + 1/10) = 10/13, halved 5/13, and the other, covered by both
    // its keys, the full half: 0.885 * 255 is about 226.
    EXPECT_THAT(Alphas(transition.shadowSmoothTrans), ElementsAre(255, 226, 185, 70, 29, 0));

    transition.shadowKeys.resize(1);
    transition.GenerateSmoothTrans1();
    EXPECT_THAT(Alphas(transition.shadowSmoothTrans), Each(0));

    transition.shadowKeys.push_back(Shape({"##"}));
    EXPECT_THROW(transition.GenerateHardTrans(), std::out_of_range);
}

}  // namespace
}  // namespace Main

/*
 * Steps a scene frame by frame and checks what comes out. Probe appends a word per hook to a
 * string owned by the fixture, so one comparison covers both which hooks ran and in what order.
 * Work that is put off, such as Destroy, a load or fed input, shows its effect only after a Step.
 * The tests on poses and rays compare with values worked out by hand.
 */
#include "engine/core/Delay.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Collider.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

MATCHER_P(IsNear, expected, "") {
    return glm::distance(arg, expected) < 0.01F;
}

// Holds the trace by reference, so the string must outlive the component. Awake also writes the
// child count, which tells how much of the tree existed by then.
struct Probe : Component {
    explicit Probe(std::string& trace) : trace(trace) {}
    void Awake() override { trace += fmt::format("awake{} ", Owner().ChildCount()); }
    void OnEnable() override { trace += "enable "; }
    void Start() override { trace += "start "; }
    void Update() override { trace += "update "; }
    void LateUpdate() override { trace += "late "; }
    void OnDisable() override { trace += "disable "; }
    void OnDestroy() override { trace += "destroy "; }
    Task<> Linger() {
        co_await DelayFrames(2);
        trace += "lingered ";
    }
    std::string& trace;
};

struct ParentDestroyer : Component {
    void Update() override { Owner().Parent()->DestroyNow(); }
};

struct SceneTest : EngineTest {
    // Members of this class die before those of its base, so runtime is dropped here, while trace
    // still exists for hooks that run as it goes.
    void TearDown() override { runtime.reset(); }
    std::string trace;
};

TEST_F(SceneTest, HooksRunInOrderOnceTheTreeIsBuilt) {
    // Probe is added before the child, yet the trace begins with awake1: Awake waits until the
    // template has built the tree.
    const Template probe("Probe", [this](Builder root) { root.With<Probe>(trace).Child("Child"); });
    const Ref object = probe.Instantiate();
    object->Get<Probe>()->Linger().Forget();
    // Destroy is asked for before the first frame, but that frame still runs start, update and
    // late. Linger needs two frames, and three pass without its word, so the task ended with its
    // object.
    object->Destroy();
    Step(3);
    EXPECT_EQ(trace, "awake1 enable start update late disable destroy ");
    EXPECT_FALSE(object);
    EXPECT_THROW(object->Name(), std::logic_error);
}

TEST_F(SceneTest, AnInactiveParentHoldsItsChildren) {
    auto& parent = SceneObject::Create("Parent");
    parent.SetActive(false);
    // The trace holds a single update, from the second Step; the first adds none because the
    // parent is inactive.
    parent.CreateChild("Child").Add<Probe>(trace);
    Step();
    parent.SetActive(true);
    Step();
    parent.SetActive(false);
    Step();
    EXPECT_EQ(trace, "awake0 enable start update late disable ");
}

TEST_F(SceneTest, AnUpdateMayDestroyItsOwnTree) {
    auto& parent = SceneObject::Create("Parent");
    // First destroys the parent in its Update, when Second has had its start but not yet its own
    // update.
    parent.CreateChild("First").Add<ParentDestroyer>();
    parent.CreateChild("Second").Add<Probe>(trace);
    Step(2);
    EXPECT_EQ(trace, "awake0 enable start disable destroy ");
}

TEST_F(SceneTest, EulerAnglesTurnAboutZThenXThenY) {
    EXPECT_THAT(Euler({0, 0, 90}) * Axis::Right, IsNear(Axis::Up));
    // Z takes Right to Up, X takes that to +Z, and Y takes that back to Right. The order X, Y, Z
    // would end on -Z.
    EXPECT_THAT(Euler({90, 90, 90}) * Axis::Right, IsNear(Axis::Right));
    // Angles come back between 0 and 360, so -10 returns as 350.
    EXPECT_THAT(ToEuler(Euler({30, 200, -10})), IsNear(Vec3(30, 200, 350)));
}

TEST_F(SceneTest, TurningByNothingAsOnHeldTimeLeavesTheRotationExactlyAsItIs) {
    // Otherwise a held game would still redraw what turns, for a rounding that changes with every frame.
    auto& turning = SceneObject::Create("Turning");
    int moved = 0;
    for (int degrees = 0; degrees < 360; ++degrees) {
        turning.SetLocalRotation(Euler({0, 0, static_cast<float>(degrees) + 0.37F}));
        turning.Rotate({0, 0, 5});
        const Quat turned = turning.LocalRotation();
        for (int frame = 0; frame < 3; ++frame) turning.Rotate(Vec3(0));
        // Compared exactly and not with IsNear, since a change in the last bit counts.
        if (turning.LocalRotation() != turned) ++moved;
    }
    EXPECT_EQ(moved, 0);
}

TEST_F(SceneTest, RectanglesFollowTheirAnchorsAndReparentingKeepsThePose) {
    const Builder panel = Builder(SceneObject::Create("Panel")).Size({400, 200});
    // The panel's top right corner is at (200, 100), so the offset gives (190, 90). At a width of
    // 600 that corner moves to 300, and the position follows to 290.
    const Builder corner = panel.Child("Corner", {20, 20}).Anchor(Anchor::TopRight).At(-10, -10).Turn(15);
    // The margins are taken from both sides: 600 - 2 * 10 = 580 and 200 - 2 * 20 = 160.
    const Builder fill = panel.Child("Fill").Stretch({10, 20});
    EXPECT_THAT(corner->Position(), IsNear(Vec3(190, 90, 0)));
    panel.Size({600, 200});
    EXPECT_THAT(fill->Size(), IsNear(Vec2(580, 160)));

    // The pose in the world is kept, so under a parent of scale 0.5 the local scale becomes 1 /
    // 0.5 = 2.
    corner->SetParent(&*Builder(SceneObject::Create("Pile")).At(50, 0).Scale(0.5F).Turn(90));
    EXPECT_THAT(corner->Position(), IsNear(Vec3(290, 90, 0)));
    EXPECT_THAT(corner->EulerAngles(), IsNear(Vec3(0, 0, 15)));
    EXPECT_THAT(corner->LocalScale(), IsNear(Vec3(2)));
}

TEST_F(SceneTest, ARayHitsTurnedCardsOnItsLayer) {
    const Builder canvas = Builder(SceneObject::Create("Canvas")).Scale(Screen::WorldUnitsPerPixel);
    // Turned about its bottom edge, the card lies left of the centre, with x from -300 to 0 and y
    // from -100 to 100. The felt lies under the three tested points too, but on another layer.
    canvas.Child("Card", {200, 300}).Pivot(Anchor::Bottom).Turn(90).With<Collider>("Card");
    canvas.Child("Felt", {1000, 1000}).With<Collider>("Table");
    const auto hitsAt = [](Vec2 fromCentre) {
        std::array<RayHit, 4> buffer;
        return Raycast(Camera::Main().ScreenPointToRay(Screen::Size() / 2.F + fromCentre), buffer, 1000, "Card").size();
    };
    EXPECT_EQ(hitsAt({-290, 90}), 1);
    EXPECT_EQ(hitsAt({-290, 110}), 0);
    EXPECT_EQ(hitsAt({10, 0}), 0);
}

TEST_F(SceneTest, AnInstantClickIsHeldForThreeFrames) {
    auto& input = Input::Current();
    // Both events arrive before the same frame. The digits stand for down, held and up, and up
    // comes without held in the fourth frame.
    input.FeedPress({5, 5});
    input.FeedRelease({5, 5});
    for (int i = 0; i < 5; ++i) {
        Step();
        trace += fmt::format("{:d}{:d}{:d} ", input.PointerWentDown(), input.PointerHeld(), input.PointerWentUp());
    }
    EXPECT_EQ(trace, "110 010 010 001 000 ");
}

TEST_F(SceneTest, LoadsCompleteLaterAndFailuresNameTheirKey) {
    const Template level("Level", [this](Builder root) { root.With<Probe>(trace); });
    const SceneHandle scene("Level");
    Assets::Load<std::vector<int>>("NoSuchTable").Completion().Forget();
    Assets::Instantiate("NoSuchForm").Forget();
    EXPECT_FALSE(scene.Completion().IsCompleted());
    Step();
    EXPECT_TRUE(scene.Completion().IsCompleted());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("NoSuchTable"), HasSubstr("NoSuchForm")));

    scene.Activate().Forget();
    Step();
    // The scene still gets one whole frame after this call, hence the second update and late
    // before disable.
    scene.Unload();
    Step();
    EXPECT_EQ(trace, "awake0 enable start update late update late disable destroy ");
}

}  // namespace
}  // namespace Engine

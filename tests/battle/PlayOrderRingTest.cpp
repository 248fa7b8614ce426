/*
 * Tests the ring that shows the colour and direction of play: its fades, its change of picture,
 * its turning and what happens when animations overlap or are cancelled. The fixture assembles a
 * ring by hand from pictures, an image and a particle system. The tests then advance time in small
 * steps and look at the ring in the middle of a fade and after it.
 */
#include "battle/PlayOrderRing.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/EnumNames.h"
#include "engine/scene/Builder.h"
#include "engine/ui/Image.h"
#include "support/EngineTest.h"

namespace Main {
namespace {

using enum ESuit;

class PlayOrderRingTest : public EngineTest {
protected:
    PlayOrderRingTest() {
        const Builder root(SceneObject::Create("Ring"));
        ring = root.Add<PlayOrderRing>();
        for (const ESuit suit : SuitExt::ColorSuit) {
            // The pictures are indexed by the suit's numeric value, and at() throws if there is no
            // slot for it.
            ring->SuitImgs.at(static_cast<std::size_t>(suit)) =
                Sprite::Find(fmt::format("table/ring_{}", EnumName(suit)));
        }
        // Starts fully transparent, so the ring is hidden until a test shows it.
        ring->image = root.Child("Arrows").Add<Image>(ring->SuitImgs.front(), Color::White.WithAlpha(0));
        ring->playOrderPss.emplace_back(root.Child("Sparkles").Add<ParticleSystem>(ParticleSettings{}));
    }

    float Alpha() const { return ring->image->GetColor().a; }
    // Both bounds keep clear of the ends of a fade, which are 0 and 0.8.
    bool IsMidFade() const { return Alpha() > 0.1F && Alpha() < 0.7F; }
    std::string_view Shown() const { return ring->image->GetSprite().Key(); }
    bool Sparkles() const { return ring->playOrderPss.front()->Owner().IsActiveSelf(); }
    /// Degrees about the axis towards the viewer, turned in a tenth of a second.
    float Turn() {
        // Lets time pass, so calling this also moves on any running fade.
        const float before = ring->Owner().LocalEulerAngles().z;
        Advance(0.1F);
        // Brings the difference into -180 to 180, so that passing the full circle does no harm:
        // from 355 to 5 is -350, which becomes 10.
        return std::remainder(ring->Owner().LocalEulerAngles().z - before, 360.F);
    }

    Ref<PlayOrderRing> ring;
};

TEST_F(PlayOrderRingTest, ItFadesInAndOutAndHidesAtOnce) {
    const Task<> shown = ring->ShowPlayOrder(true, PlayOrderRing::FadeSeconds);
    Advance(0.15F);
    EXPECT_TRUE(IsMidFade());
    EXPECT_TRUE(Sparkles());
    Advance(0.2F);
    EXPECT_TRUE(shown.IsCompleted());
    EXPECT_FLOAT_EQ(Alpha(), 0.8F);

    // With a duration of zero the task is complete on return, without any time passing.
    const Task<> hidden = ring->ShowPlayOrder(false, 0);
    EXPECT_TRUE(hidden.IsCompleted());
    EXPECT_EQ(Alpha(), 0);
    EXPECT_FALSE(Sparkles());
}

TEST_F(PlayOrderRingTest, AColourChangeFadesOutAndIsBackAtOnceInTheNewColour) {
    ring->SetSuit(Red);
    EXPECT_FLOAT_EQ(Alpha(), 0.8F) << "a colour shows the ring";
    const Task<> change = ring->ChangeSuit(Green);
    Advance(0.15F);
    EXPECT_TRUE(IsMidFade());
    // The old picture stays while it fades out; the new one appears only after that, at full
    // strength.
    EXPECT_EQ(Shown(), "table/ring_Red");
    Advance(0.2F);
    EXPECT_FLOAT_EQ(Alpha(), 0.8F);
    EXPECT_EQ(Shown(), "table/ring_Green");
    // The task outlasts the change of picture, so it is checked only after this further wait.
    Advance(0.3F);
    EXPECT_TRUE(change.IsCompleted());
    EXPECT_TRUE(Sparkles());

    ring->SetSuit(Black);
    EXPECT_EQ(Alpha(), 0) << "no colour hides it";
}

TEST_F(PlayOrderRingTest, TheLastOfOverlappingChangesHoldsAndACancelledOneStaysHidden) {
    ring->SetSuit(Red);
    const Task<> first = ring->ChangeSuit(Green);
    Advance(0.1F);
    // Begins while the first change is still fading out, so green must never replace the blue that
    // is asked for last.
    const Task<> second = ring->ChangeSuit(Blue);
    EXPECT_TRUE(first.IsCompleted()) << "a new fade completes the running one";
    Advance(0.7F);
    EXPECT_TRUE(second.IsCompleted());
    EXPECT_EQ(Shown(), "table/ring_Blue");
    EXPECT_FLOAT_EQ(Alpha(), 0.8F);

    const Task<> cancelled = ring->ChangeSuit(Red);
    Advance(0.1F);
    // Cancelled during the fade-out: the picture stays blue and the ring stays hidden, but the
    // task still completes, so nobody awaiting it hangs.
    ring->CanclePreChangeSuit();
    Advance(0.7F);
    EXPECT_TRUE(cancelled.IsCompleted());
    EXPECT_EQ(Shown(), "table/ring_Blue");
    EXPECT_EQ(Alpha(), 0);
}

TEST_F(PlayOrderRingTest, AFlipTurnsItTheOtherWayBehindASecondFade) {
    ring->SetSuit(Red);
    EXPECT_LT(Turn(), 0) << "clockwise";
    const Task<> flip = ring->FlipAnim(Red, Green, EPlayOrder::Anticlockwise);
    // By now the ring has faded out, taken the new colour and begun to fade in, unlike a plain
    // colour change, which returns at once.
    Advance(0.45F);
    EXPECT_EQ(Shown(), "table/ring_Green");
    EXPECT_TRUE(IsMidFade()) << "it fades in again";
    Advance(0.2F);
    EXPECT_TRUE(flip.IsCompleted());
    EXPECT_FLOAT_EQ(Alpha(), 0.8F);
    EXPECT_GT(Turn(), 0);
    // The image is mirrored as well, so that its arrows point the new way.
    EXPECT_EQ(ring->image->Owner().LocalScale().x, -1);

    // The colour stays the same here, and the direction must still turn back.
    ring->FlipAnim(Green, Green, EPlayOrder::Clockwise).Forget();
    Advance(0.7F);
    EXPECT_EQ(Shown(), "table/ring_Green");
    EXPECT_LT(Turn(), 0);
}

}  // namespace
}  // namespace Main

/*
 * Runs the small animated and mirrored widgets of the forms on a test canvas, with a settings
 * model and a sound system that are simple substitutes. Tests build a widget, start it, advance
 * time to a chosen moment and compare the pose with worked values. Many then stop, disable or kill
 * the animation, because what it leaves behind matters as much as its movement. The hand setting
 * is shared through the model, so switching it reaches the controllers that are alive at that
 * moment.
 */
#include "app/form/widget/AutoRotate.h"
#include "app/form/widget/ButtonClickSoundPlay.h"
#include "app/form/widget/EmotionAnime.h"
#include "app/form/widget/HeadEffect.h"
#include "app/form/widget/JumpableCoins.h"
#include "app/form/widget/JumpableItem.h"
#include "app/form/widget/Progress.h"
#include "app/form/widget/RightHandController.h"
#include "app/service/ISoundSystem.h"
#include "engine/animation/Tweens.h"
#include "engine/ui/Button.h"
#include "progress/model/ISettingsInfo.h"
#include "support/CanvasTest.h"

namespace Main {
namespace {

// Three of the settings share one observable, so setting one would change them all. The left hand
// has its own, because the tests switch it.
struct Settings : Model, ISettingsInfo {
    Observable<bool>& IsMusicOn() override { return other; }
    Observable<bool>& IsSoundOn() override { return other; }
    Observable<bool>& IsTimeLimited() override { return other; }
    Observable<bool>& IsLeftHand() override { return leftHand; }

    Observable<bool> leftHand;
    Observable<bool> other;
};

// Keeps the kinds of ordinary sound effects in the order they were played. Spoken words and the
// other calls are ignored.
struct RecordedSounds : System, ISoundSystem {
    void PlaySoundEffect(ESoundType type, float, float, bool) override { played.push_back(type); }
    void PlaySoundEffect(EWordSoundType, float, float, bool) override {}
    void SetBGM(bool) override {}
    void StopSoundEffect(ESoundType) override {}
    void ClearSoundEffect() override {}
    void ChangeLocalization(ELocalization) override {}

    std::vector<ESoundType> played;
};

class FormWidgetTest : public CanvasTest {
protected:
    FormWidgetTest() {
        Install([](Architecture& container) {
            container.RegisterModel<ISettingsInfo, Settings>();
            // Registered under its own type as well as the interface, so a test can reach the list
            // of played sounds.
            container.RegisterSystem<ISoundSystem, RecordedSounds, RecordedSounds>();
        });
    }

    static void SetLeftHand(bool isOn) { GetModel<ISettingsInfo>()->IsLeftHand().Set(isOn); }

    // Builds a head whose bubble and words start at scale 0, which is the hidden state they must
    // return to. The root rests at (10, 20), and the offset of 50 lifts it to (10, 70) during
    // speech.
    HeadEffect& AddHead(EUnit unit) {
        const Builder root = canvas.Child("Speak").At(10, 20);
        auto& head = root.Add<HeadEffect>();
        head.unit = unit;
        head.speakRoot = *root;
        head.speakImg = *root.Child("Bubble").Scale(0);
        head.wordsRTX = root.Child("Words").Scale(0).Add<Text>();
        head.wordsRT = head.wordsRTX->Owner();
        head.speakOffset = {0, 50};
        return head;
    }
};

TEST_F(FormWidgetTest, LeftHandedPlayMirrorsAnElementAndRestoresItExactly) {
    const Builder element =
        canvas.Child("Element", {80, 80}).Anchor({0.8F, 0.1F}).Pivot(Anchor::Left).At(120, 30).Turn(20);
    const Vec3 start = element->LocalPosition();
    element.Add<RightHandController>().isRotate = true;

    SetLeftHand(true);
    // Mirroring flips the sign of x, moves the pivot from the left edge to the right one and turns
    // 20 degrees into 360 - 20 = 340. The scale stays at 1, so a picture or text on the element is
    // not reversed.
    EXPECT_THAT(element->LocalPosition(), IsAt(-start.x, start.y));
    EXPECT_THAT(element->Pivot(), IsAt(1, 0.5F));
    EXPECT_NEAR(element->LocalEulerAngles().z, 340, 0.01F);
    EXPECT_EQ(element->LocalScale(), Vec3(1));

    // Added while the left hand is already on, so it has to mirror itself without waiting for a
    // change. It spans the right half of a 1080 wide canvas, with its centre at 270 and a width of
    // 540, and therefore ends up at -270. Unlike the element above, it is flipped by its scale.
    const Builder finger = canvas.Child("Finger").Anchors({0.5F, 0}, {1, 0}).With<GuideFingleRightHandController>();
    EXPECT_THAT(finger->LocalPosition(), IsAt(-270, -960));
    EXPECT_THAT(finger->Size(), IsAt(540, 0));
    EXPECT_EQ(finger->LocalScale().x, -1);

    // Destroyed before the setting changes back, so the change must not reach a finger that no
    // longer exists.
    finger->DestroyNow();
    SetLeftHand(false);
    // Compared exactly, not within a tolerance: switching hands again and again must not let the
    // element drift.
    EXPECT_EQ(element->LocalPosition(), start);
}

TEST_F(FormWidgetTest, AProgressBarKeepsItsMarginAndShowsTheRealNumber) {
    const Builder bar = canvas.Child("Track", {420, 40}).Child("Bar");
    auto& progress = bar.Add<Progress>();
    progress.current = *bar.Child("Fill", {0, 30}).Inactive();
    progress.value = bar.Child("Value").Add<Text>();

    progress.UpdateProgress(50, 100);
    EXPECT_TRUE(progress.current->IsActiveSelf());
    // The fill keeps 20 of its 420 as a margin and spreads the other 400 over the progress, so
    // half is 20 + 200 = 220.
    EXPECT_THAT(progress.current->Size(), IsAt(220, 30));
    EXPECT_EQ(progress.value->GetText(), "50");
    EXPECT_FLOAT_EQ(progress.GetCurrentPercent(), 0.5F);

    progress.showTotal = true;
    progress.UpdateProgress(2500, 1000);
    // At 2500 of 1000 the bar stops at its full 420, while the text still shows the real numbers.
    EXPECT_THAT(progress.current->Size(), IsAt(420, 30));
    EXPECT_EQ(progress.value->GetText(), "2,500/1,000");
}

TEST_F(FormWidgetTest, EachSeatSpeaksOneThingAtATimeAndItsBubbleGoesBackHoweverItEnds) {
    auto& human = AddHead(EUnit::_0);
    auto& right = AddHead(EUnit::_3);
    human.Speak("ONE");
    Advance(0.5F);
    // The first word is still being spoken, so this one is dropped rather than queued, as the text
    // further down shows. The other seat is not held up by it.
    human.Speak("Again");
    right.Speak("ONE");
    Advance(0.9F);
    EXPECT_EQ(human.wordsRTX->GetText(), "ONE");
    EXPECT_THAT(human.speakRoot->AnchoredPosition(), IsAt(10, 70));
    EXPECT_THAT(human.speakImg->LocalScale(), IsAt(1, 1));
    // The bubble of this seat is mirrored, so its full size is -1 in x.
    EXPECT_THAT(right.speakImg->LocalScale(), IsAt(-1, 1));

    Advance(0.45F);
    // One speech has run out by itself, and the other is cut off here at 1.35 seconds. Both have
    // to end in the same resting state.
    Tweens::Kill(right);
    for (const auto* head : {&human, &right}) {
        EXPECT_THAT(head->speakRoot->AnchoredPosition(), IsAt(10, 20));
        EXPECT_EQ(head->speakImg->LocalScale(), Vec3(0));
    }
    human.Speak("Again");
    EXPECT_EQ(human.wordsRTX->GetText(), "Again");
}

TEST_F(FormWidgetTest, AJumpingButtonLoopsWhileTimeStandsStillAndIsPutBackWhenDisabled) {
    // The animation has to run on real time, or it would not move at all with the scale at 0.
    Time::SetScale(0);
    const Builder button = canvas.Child("Movie").At(40, 0);
    auto& movie = button.Add<JumpableMovie>();
    movie.movieTop = *button.Child("Top");
    movie.StartAnimation();
    Advance(5.5F + 4.8F);
    EXPECT_THAT(button->LocalPosition(), IsAt(40, 30));
    EXPECT_NEAR(movie.movieTop->LocalEulerAngles().z, 355, 0.1F);

    Advance(0.1F);
    // Disabled in the middle of a jump. The second that follows shows that nothing goes on moving
    // the button from its place.
    button.Inactive();
    Advance(1);
    EXPECT_THAT(button->LocalPosition(), IsAt(40, 0));
    EXPECT_EQ(button->LocalScale(), Vec3(1));
}

TEST_F(FormWidgetTest, CoinsHopOneAfterAnotherAndAgain) {
    const Template coin{"Coin", [](Builder) {}};
    const Builder button = canvas.Child("Button", {200, 100});
    auto& coins = button.Add<JumpableCoins>(coin);
    coins.StartAnimation();
    const SceneObject& first = button->Child(0);
    Advance(0.5F);
    const float peak = first.LocalPosition().y;
    EXPECT_THAT(peak, testing::AllOf(testing::Ge(199.9F), testing::Lt(230)));
    // The last of the ten coins has not left yet and still sits at -50, the lower edge of the 100
    // high button.
    EXPECT_EQ(button->Child(9).LocalPosition().y, -50);
    Advance(1);
    EXPECT_FALSE(first.IsActiveSelf());
    Advance(2);
    EXPECT_TRUE(first.IsActiveSelf());
    // Three seconds after the first reading the coin is at the same height again, so the round
    // repeats without drifting.
    EXPECT_NEAR(first.LocalPosition().y, peak, 0.1F);

    coins.StopAnimation();
    Advance(1);
    EXPECT_EQ(first.LocalPosition().y, -50);
}

TEST_F(FormWidgetTest, TheRestlessFaceStopsInThePoseThatItHas) {
    auto& face = canvas.Add<EmotionAnime>();
    for (auto* part :
         {&face.eyeLeft, &face.eyeRight, &face.handLeft, &face.handRight, &face.browLeft, &face.browRight}) {
        *part = *canvas.Child("Part");
    }
    face.PlayEmotionAnime();
    // Starting twice must not stack two animations, which would show in the angles below.
    face.PlayEmotionAnime();
    Advance(0.7F);
    face.StopEmotionAnime();
    Advance(0.1F);
    // The eyes turn in opposite directions, 4.5 degrees and 360 - 4.5 = 355.5. Stopping keeps the
    // pose instead of resetting it.
    EXPECT_NEAR(face.eyeLeft->LocalEulerAngles().z, 4.5F, 0.1F);
    EXPECT_NEAR(face.eyeRight->LocalEulerAngles().z, 355.5F, 0.1F);
    EXPECT_NEAR(face.browLeft->AnchoredPosition().y, 36.9F, 0.1F);
}

TEST_F(FormWidgetTest, TheHandsTrembleEverWeakerAndSettleBackInPlace) {
    auto& face = canvas.Add<EmotionAnime>();
    for (auto* part : {&face.eyeLeft, &face.eyeRight, &face.browLeft, &face.browRight}) *part = *canvas.Child("Part");
    face.handLeft = *canvas.Child("HandLeft").At(-60, -100);
    face.handRight = *canvas.Child("HandRight").At(60, -100);
    const std::array rests{face.handLeft->AnchoredPosition(), face.handRight->AnchoredPosition()};
    face.PlayEmotionAnime();

    // How far each hand is from its place, frame by frame, while the brows take 0.2 s to drop.
    std::array<std::vector<float>, 2> reach;
    for (int frame = 0; frame < 12; ++frame) {
        Step();
        reach[0].push_back(glm::length(face.handLeft->AnchoredPosition() - rests[0]));
        reach[1].push_back(glm::length(face.handRight->AnchoredPosition() - rests[1]));
    }
    for (const auto& hand : reach) {
        std::vector<float> peaks;
        for (std::size_t i = 1; i + 1 < hand.size(); ++i) {
            // A peak is higher than the frame before and at least as high as the one after, so a
            // flat top counts once. The first and last frame lack a neighbour and are left out.
            if (hand[i] > hand[i - 1] && hand[i] >= hand[i + 1]) peaks.push_back(hand[i]);
        }
        ASSERT_GE(peaks.size(), 2U) << "One jolt is a nudge, not a shake";
        EXPECT_NEAR(peaks[0], 1.5F, 0.05F);
        EXPECT_LT(peaks[1], peaks[0]);
        EXPECT_LE(std::ranges::max(hand), 1.5F + 1e-3F);
        // The tenth frame ends about 0.167 seconds in, just after the shake is over.
        EXPECT_NEAR(hand[9], 0, 1e-3F) << "Back in place after 0.15 s";
    }
}

TEST_F(FormWidgetTest, AButtonWithItsOwnSoundSoundsOncePerClick) {
    const Builder button =
        canvas.Child("Button", {100, 100}).With<Button>().With<ButtonClickSoundPlay>(ESoundType::CustomSuit);
    Button::OnAnyClick().Connect(*button, [](Button&) { FAIL() << "the common click would sound as well"; });
    // Switching the button off and on must not hook the sound up a second time, or one tap would
    // play it twice.
    button.Inactive()->SetActive(true);
    Tap(Point(0, 0));
    EXPECT_THAT(GetSystem<RecordedSounds>()->played, testing::ElementsAre(ESoundType::CustomSuit));
}

TEST_F(FormWidgetTest, EachHandHasItsOwnPictures) {
    const Builder element = canvas.Child("Element");
    auto& controller = element.Add<RightHandController>();
    controller.changeImage = true;
    // The three lists belong together and hold one entry each: a picture with its right-handed and
    // its left-handed sprite.
    controller.images = {element.Add<Image>()};
    controller.rights = {Sprite::Find("icon/right")};
    controller.lefts = {Sprite::Find("icon/left")};
    SetLeftHand(true);
    EXPECT_EQ(element.Get<Image>().GetSprite().Key(), "icon/left");
    SetLeftHand(false);
    EXPECT_EQ(element.Get<Image>().GetSprite().Key(), "icon/right");
}

TEST_F(FormWidgetTest, ASpinnerTurnsOnGameTime) {
    const Builder spinner = canvas.Child("Spinner").With<AutoRotate>();
    Advance(2);
    Time::SetScale(0);
    Advance(2);
    // Two seconds of game time turn it by 20 degrees, and the two seconds at scale 0 add nothing.
    EXPECT_NEAR(spinner->LocalEulerAngles().z, 20, 0.2F);
}

}  // namespace
}  // namespace Main

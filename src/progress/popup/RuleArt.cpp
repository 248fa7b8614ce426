/*
 * Assembles the illustrations for the rules out of card, guide and result pictures. The pieces
 * nest: TappedCard takes a Fan, which is made of Cards, and adds a hand that the Tapping component
 * keeps moving. The public functions return what they built so that the caller can place it,
 * except Lesson, which returns the empty picture slot inside its row.
 */
#include "progress/popup/RuleArt.h"

#include <cmath>

#include "engine/animation/Tweens.h"

namespace Main::RuleArt {
namespace {

/// Makes a pointing hand press again and again.
class Tapping final : public Component {
    void Start() override {
        constexpr float PressedScale = 0.86F;
        constexpr float PressSeconds = 0.55F;
        // Relative to the scale the hand already has: at 0.6 it swings between 0.6 and 0.516.
        // Unscaled time keeps it moving while the game's time stands still.
        Tweens::Scale(Owner(), Owner().LocalScale() * PressedScale, PressSeconds)
            .SetEase(EEase::InOutSine)
            .SetLoops(Tween::Forever, ELoop::Yoyo)
            .SetUnscaled();
    }
};

void AddHand(Builder scene, Vec2 fingertip) {
    // As fractions of the picture. With the pivot on the fingertip, turning and scaling the hand
    // leave the tip where it points.
    constexpr Vec2 FingertipPivot{0.37F, 0.96F};
    Kit::Picture(scene, "Hand", "guide/hand").Pivot(FingertipPivot).At(fingertip).Turn(24).Scale(0.6F).With<Tapping>();
}

}  // namespace

Builder Card(Builder parent, std::string_view face, float scale) {
    // The object is named after its face, which is how TappedCard finds single cards in the fan
    // again.
    const Builder card = parent.Child(std::string(face)).Scale(scale);
    Kit::Picture(card, "Shadow", "card/shadow");
    Kit::Picture(card, "Face", "card/" + std::string(face));
    return card;
}

Builder Fan(Builder parent, std::initializer_list<std::string_view> faces, float scale) {
    constexpr float Radius = 520;
    constexpr float StepDegrees = 10;
    const Builder fan = parent.Child("Fan").Scale(scale);
    // Centres the fan on 0: three cards stand at -10, 0 and 10 degrees.
    float degrees = -StepDegrees * static_cast<float>(faces.size() - 1) / 2;
    for (const auto face : faces) {
        const float angle = glm::radians(degrees);
        // The cards lie on a circle whose centre is 520 below the fan's origin. The card at 0
        // degrees sits on the origin, the one at 10 degrees at about (90.3, -7.9), turned by -10
        // so that it leans outwards.
        Card(fan, face, 1).At(Radius * std::sin(angle), Radius * (std::cos(angle) - 1)).Turn(-degrees);
        degrees += StepDegrees;
    }
    return fan;
}

Builder Verdict(Builder parent, bool isAllowed) {
    return Kit::Picture(parent, "Verdict", isAllowed ? "guide/yes" : "guide/no", Vec2(68));
}

Builder TappedCard(Builder parent) {
    const Builder scene = parent.Child("TappedCard");
    const Builder hand = Fan(scene, {"Green_2", "Red_3", "Orange_8"}, 0.5F).At(0, -6);
    for (const auto* unplayable : {"Green_2", "Orange_8"}) {
        Kit::Picture(hand.Find(unplayable), "Dim", "card/mask", {}, Color::Black.WithAlpha(0.45F));
    }
    // The fan put this middle card at the origin, so 44 is purely its lift. As the last sibling it
    // is drawn over its neighbours.
    hand.Find("Red_3").At(0, 44)->SetAsLastSibling();
    AddHand(scene, {18, -6});
    return scene;
}

Builder TappedDrawPile(Builder parent) {
    const Builder scene = parent.Child("TappedDrawPile");
    Kit::Picture(scene, "Pile", "card/deck").Scale(0.62F).At(-16, 4);
    AddHand(scene, {14, -14});
    return scene;
}

Builder Trophy(Builder parent) {
    return Kit::Picture(parent, "Trophy", "result/trophy", Vec2(210));
}

Builder Lesson(Builder parent, float y, float height, const std::string& key) {
    constexpr float PictureWidth = 280;
    constexpr float Margin = 28;
    constexpr float FontSize = 40;
    const Builder row = Kit::Row(parent, key, {PageWidth, height}).At(0, y);
    // The text is 880 - 280 - 28 = 572 wide and centred at 126, so it runs from -160, where the
    // picture's part ends, to 412, which leaves the margin of 28 at the right edge.
    Kit::Label(row, "Text", {PageWidth - PictureWidth - Margin, height - 2 * Margin}, FontSize)
        .Text(key)
        .Align(Anchor::Left)
        .At((PictureWidth - Margin) / 2, 0);
    return row.Child("Picture").Anchor(Anchor::Left).At(PictureWidth / 2, 0);
}

}  // namespace Main::RuleArt

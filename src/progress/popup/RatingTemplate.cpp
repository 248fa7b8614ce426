// The two popups that ask for a rating.
#include "app/form/Kit.h"
#include "app/form/widget/EmotionAnime.h"
#include "engine/animation/Animation.h"
#include "engine/ui/CanvasGroup.h"
#include "progress/popup/RatingUIForm.h"
#include "progress/popup/ReviewUIForm.h"

namespace Main {
namespace {

/// -2 to 2, from the leftmost star to the rightmost.
float FromMiddle(int star) {
    return static_cast<float>(star) - (RatingUIForm::StarCount - 1) / 2.F;
}

Builder BuildFace(Builder panel) {
    const auto group = panel.Child("EmotionGroup");
    Kit::Picture(group, "Glow", "fx/glow", {440, 400}, Kit::Palette::Gold.WithAlpha(0.6));
    Kit::Picture(group, "Face", "rating/face");

    auto& face = group.Add<EmotionAnime>();
    face.eyeLeft = *Kit::Picture(group, "EyeLeft", "rating/eye").At(-46, 2);
    face.eyeRight = *Kit::Picture(group, "EyeRight", "rating/eye").At(46, 2);
    const auto brows = group.Child("Brows").At(0, 58 - EmotionAnime::BrowHigh);
    face.browLeft = *Kit::Picture(brows, "Left", "rating/brow_left").At(-50, EmotionAnime::BrowHigh);
    face.browRight = *Kit::Picture(brows, "Right", "rating/brow_right").At(50, EmotionAnime::BrowHigh);
    face.handLeft = *Kit::Picture(group, "HandLeft", "rating/hand_left").At(-62, -108);
    face.handRight = *Kit::Picture(group, "HandRight", "rating/hand_right").At(62, -108);
    return group;
}

Builder BuildStarButtons(Builder panel) {
    constexpr float Spacing = 144;
    const auto stars = panel.Child("Stars");
    stars.Add<CanvasGroup>().interactable = false;  // Until they have been shown off.
    for (int i = 0; i < RatingUIForm::StarCount; ++i) {
        const auto star = Kit::Picture(stars, fmt::format("Star_{}", i + 1), "result/star_empty", Vec2(140));
        star.At(Spacing * FromMiddle(i), 0).With<Button>();
        Kit::Picture(star, "FullStar_1", "result/star", Vec2(140));
    }
    return stars;
}

// The board is as tall as what it shows. Once a star short of five is chosen, its foot moves down and takes the lower
// button with it, and the feedback button comes up in the room that this leaves; everything above stays where it was.
constexpr Vec2 RatingBoard{880, 844};
constexpr Vec2 RatingButton{540, 128};
constexpr float FeedbackRoom = RatingButton.y + 28;
constexpr float LowerButtonAboveFoot = 142;
/// The feedback button comes where the lower button stands on the short board.
constexpr float FeedbackY = LowerButtonAboveFoot - RatingBoard.y;

Clip MakeRoomForFeedback(float boardScale) {
    using enum EEase;
    constexpr float Grow = 0.3F;
    constexpr float PopStart = 0.12F;  // When the lower button has left the place.
    constexpr float PopTime = 0.25F;
    Clip room;
    room[""]
        .Size({{0, RatingBoard}, {Grow, RatingBoard + Vec2(0, FeedbackRoom), OutCubic}})
        .Y({{0, 0}, {Grow, -FeedbackRoom / 2 * boardScale, OutCubic}});
    room["DivideImage"].Alpha({{0, 0}, {Grow, 1}});
    room["BtnGroup/FeedBackBtn"].Scale({{PopStart, 0}, {PopStart + PopTime, 1, OutBack}});
    return room.Unscaled();
}

void BuildRating(Builder form) {
    AddForm<RatingUIForm>(form, {EUIOpenType::Over});
    const auto panel = Kit::Panel(form, "Panel", RatingBoard).Title("RatingTitle");
    BuildFace(panel).Anchor(Anchor::Top).At(0, -245);
    BuildStarButtons(panel).Anchor(Anchor::Top).At(0, -485);
    Kit::Picture(panel, "DivideImage", "kit/divider", {720, 6}).Anchor(Anchor::Top).At(0, -595);

    const auto buttons = panel.Child("BtnGroup").Stretch();
    Kit::Button(buttons, "FeedBackBtn", Kit::Green, RatingButton).Text("Feedback").Anchor(Anchor::Top).At(0, FeedbackY);
    Kit::Button(buttons, "NotNowAndCanelBtn", Kit::Grey, RatingButton)
        .Anchor(Anchor::Bottom)
        .At(0, LowerButtonAboveFoot)
        .Label()
        ->SetName("NotNowText");
    panel.With<Animation>(MakeRoomForFeedback(panel->LocalScale().y));
}

/// An arch of stars that pop up one after the other.
Builder BuildStarArch(Builder board) {
    const auto arch = board.Child("Stars");
    Kit::Picture(arch, "Glow", "fx/glow", {760, 300}, Kit::Palette::Gold.WithAlpha(0.6));
    Clip pop;
    for (int i = 0; i < RatingUIForm::StarCount; ++i) {
        const float side = FromMiddle(i);
        const std::string name = fmt::format("Star{}", i + 1);
        Kit::Picture(arch, name, "result/star", Vec2(160 - 20 * std::abs(side)))
            .At(side * 136, 20 - 12 * side * side)
            .Turn(-10 * side);
        const float start = 0.15F + 0.08F * static_cast<float>(i);
        pop[name].Scale({{start, 0}, {start + 0.3F, 1, EEase::OutBack}});
    }
    return arch.With<Animation>(pop.Unscaled(), EAutoPlay::OnEnable);
}

void BuildReview(Builder form) {
    AddForm<ReviewUIForm>(form, {EUIOpenType::Over});
    const auto board = Kit::Panel(form, "Board", {820, 740}).Title("RateUs");
    BuildStarArch(board).At(0, 160);
    Kit::Label(board, "Request", {660, 190}, Kit::FontSize::Heading).Text("ReviewText").At(0, -40);
    Kit::Button(board, "GreenBtn", Kit::Green, {440, 136}).Text("Submit").At(0, -230);
    Kit::CloseButtonOver(form, board);
}

const Template RatingTemplate{"RatingUIForm", BuildRating};
const Template ReviewTemplate{"ReviewUIForm", BuildReview};

}  // namespace
}  // namespace Main

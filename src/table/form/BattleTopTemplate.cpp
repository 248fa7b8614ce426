#include "app/form/Kit.h"
#include "app/form/widget/RightHandController.h"
#include "engine/animation/Animation.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "rules/definition/Constants.h"
#include "table/TableLayout.h"
#include "table/effects/EffectKit.h"
#include "table/form/BattleTopUIForm.h"
#include "table/wheel/CustomSuitSelector.h"
#include "tutorial/GuidanceCircle.h"

namespace Main {
namespace {

using enum EEase;
using namespace EffectKit;
using TableLayout::OnTable;

/// Keeps a button that shrinks with the table large enough for a finger.
Builder Reaching(Builder button, float beyondItsPicture) {
    button.Get<Button>().raycastPadding = Vec2(beyondItsPicture);
    return button;
}

void BuildCornerButtons(Builder form) {
    constexpr Vec2 Inset = TableLayout::CornerInset;
    constexpr float Spacing = 130;
    Kit::TableButton(form.Child("Menu").Anchor(Anchor::TopLeft).At(Inset.x, -Inset.y), "MenuButton", "icon/menu");
    Kit::TableButton(form, "CurrentScore", "icon/standings").Anchor(Anchor::TopRight).At(-Inset.x - Spacing, -Inset.y);
    Kit::TableButton(form, "NewGame", "icon/new_game").Anchor(Anchor::TopRight).At(-Inset);
}

void BuildDecision(Builder form) {
    constexpr Vec2 ButtonSize{284, 116};
    // Low enough to leave the foot of a full side hand clear, and as high as the ONE button below allows.
    const auto decision = OnTable(form.Child("PlayCardDecision"), {360, -257}).With<RightHandController>();
    Clip pop;
    pop[""].Scale({{0, 0.6}, {0.2, 1, OutBack}});
    for (const Builder button : {Kit::Button(decision, "Cancel", Kit::Red, ButtonSize).Text("Cancel").At(0, 126),
                                 Kit::Button(decision, "Confirm", Kit::Green, ButtonSize).Text("Confirm")}) {
        Reaching(button, 5).Inactive().With<Animation>(pop, EAutoPlay::OnEnable);
    }
}

/// The call bursts out well above the button, clear of the cards and buttons that the player needs next.
void BuildOne(Builder form) {
    const auto one = OnTable(Kit::Picture(form, "One", "table/one"), {432, -395}).With<Button>();
    one.With<RightHandController>();

    const auto call = one.Child("CallOneAnim").At(-140, 510).With<RightHandController>().With<CanvasGroup>(0.F);
    Kit::Picture(call, "Rays", "fx/rays", {820, 820}, Gold);
    Light(call, "Wave", "fx/shockwave", {760, 760}, PaleGold);
    call.Child("Stars", {160, 120}).With<ParticleSystem>(Burst(30, 360, {Gold, PaleGold, Color::White}));
    Kit::Picture(call, "Burst", "table/one_burst");

    Clip clip;
    clip[""].Alpha({{0, 1}, {0.95, 1}, {1.2, 0}});
    clip["Rays"].Scale({{0.05, 0}, {0.35, 1, OutCubic}}).Turn({{0, 0}, {1.2, -60}});
    clip["Wave"].Scale({{0.12, 0}, {0.6, 1, OutCubic}}).Alpha({{0.2, 1}, {0.6, 0}});
    clip["Stars"].PlayParticles(0.12);
    clip["Burst"]
        .Y({{0, -460}, {0.2, 0, OutCubic}, {0.95, 14}, {1.2, 60, InQuad}})
        .Scale({{0, 0.2}, {0.18, 1.35, OutQuad}, {0.32, 1.05, InOutSine}, {0.44, 1.15, InOutSine}})
        .Turn({{0, -25}, {0.18, 9}, {0.3, -6, InOutSine}, {0.44, 3, InOutSine}, {0.6, 0, InOutSine}});
    call.With<Animation>(clip);
}

/// It comes to rest above the discard pile, clear of the penalty cards and of the counter of a plus card.
void BuildToast(Builder form) {
    constexpr float RestY = 362;
    const float anchorY = RestY * TableLayout::Scale() - BattleTopUIForm::ToastShownY;
    const auto toast = Kit::Picture(form, "OnePenalty", "kit/panel_dark", {700, 136}).With<CanvasGroup>(0.F);
    toast.Anchor({0.5F, 0.5F + anchorY / Screen::Height}).Scale(TableLayout::Scale());
    Kit::Picture(toast, "Sign", "table/one_burst", {198, 154}).At(-250, 4).Turn(8);
    Kit::Label(toast, "Words", {470, 104}, 44).Text("MissedOne").Tint(Color::White).At(88, 0);
}

/// The overlay takes no touches: the player answers a hint by doing what it says.
void BuildGuide(Builder form) {
    const auto guide = OnTable(form.Child("GameGuide"), {0, 0}).Inactive().With<CanvasGroup>(0.F);
    guide.Child("Mask").With<GuidanceCircle>(Constants::Colors::Mask);
    guide.Child("SuitSelectPosTF").At(TableLayout::DiscardPile);

    const auto plate = Kit::Picture(guide, "HintWordBG", "kit/panel_dark", {900, 190}).At(0, 700);
    Kit::Label(plate, "HintWords", {800, 140}, Kit::FontSize::Heading).Tint(Color::White);

    // Below the wheel, because the chosen colour's name rises above it.
    Clip bob;
    bob[""].Y({{0, -250}, {0.45, -210, InOutSine}, {0.9, -250, InOutSine}});
    Kit::Picture(guide, "ChangeSuitArrow", "guide/arrow").Turn(180).With<Animation>(bob.Loop(), EAutoPlay::OnEnable);

    // The hand's pivot is its fingertip, which rests on the draw pile.
    const auto hand = Kit::Picture(guide, "DrawCardArrow", "guide/hand").Pivot({0.37, 0.96});
    hand.At(TableLayout::DrawPile + Vec2(10, -20)).With<GuideFingleRightHandController>();
    Kit::Picture(hand, "Ripple", "guide/tap").Anchor(hand->Pivot());
    Clip tap;
    tap[""].Size({{0, {165, 209}}, {0.3, {140, 177}, InQuad}, {0.7, {165, 209}, OutSine}});
    tap["Ripple"].Scale({{0.29, 0}, {0.3, 0.4}, {1, 1.6, OutCubic}}).Alpha({{0.3, 1}, {1, 0}});
    hand.With<Animation>(tap.HoldUntil(1.1).Loop(), EAutoPlay::OnEnable);
}

void BuildBattleTop(Builder form) {
    AddForm<BattleTopUIForm>(form, {EUIOpenType::Cover});
    BuildCornerButtons(form);
    BuildDecision(form);
    OnTable(Reaching(Kit::TableButton(form, "Hint", "icon/hint"), 8), {268, -398}).With<RightHandController>();
    BuildOne(form);
    BuildCustomSuitSelector(OnTable(form.Child("CustomSuitSelect"), TableLayout::DiscardPile));
    BuildToast(form);
    BuildGuide(form);
}

const Template BattleTopTemplate{"BattleTopUIForm", BuildBattleTop};

}  // namespace
}  // namespace Main

/*
 * Fills one line of text either with the score to play for or with the total that was reached. The
 * second case also shows a seat's head and refits the label, so that head and words sit centred as
 * one group.
 */
#include "progress/popup/FinishHint.h"

#include "app/form/Kit.h"
#include "app/service/ILocalizationSystem.h"
#include "engine/core/Format.h"
#include "progress/popup/SeatHead.h"
#include "rules/round/IBattleRuleInfo.h"

namespace Main {
namespace {

constexpr Vec2 HintSize{800, 110};
constexpr float HeadDiameter = 104;
constexpr float HeadGap = 20;

}  // namespace

FinishHint::FinishHint(RichText& condition, SceneObject& head) : condition(condition), head(head) {}

void FinishHint::ShowTarget() {
    const int target = WinTargetExt::ToValue(GetModel<IBattleRuleInfo>()->WinValue().Get());
    condition->SetText(Format(localizationSystem->GetLocalization("BattleFinishHint"), target));
}

void FinishHint::ShowReached(EUnit unit, int total) {
    condition->SetText(Format(localizationSystem->GetLocalization("BattleFinishedHint"), total));
    ShowSeatHead(*head, unit);
    head->SetActive(true);

    // The head hangs on the left of the words, and the two are centred together.
    constexpr float HeadRoom = HeadDiameter + HeadGap;
    // Measured after SetText, and rounded up so the box is not narrower than the words. Words 300
    // wide, shifted right by 62, span -88 to 212, and the head spans -212 to -108. The cap of 676
    // makes the group fill 800 exactly.
    const float width = std::min(std::ceil(condition->PreferredWidth()), HintSize.x - HeadRoom);
    condition->style.alignment = Anchor::Left;
    condition->Owner().SetSize({width, HintSize.y});
    condition->Owner().SetAnchoredPosition({HeadRoom / 2, 0});
}

Builder BuildFinishHint(Builder board) {
    const auto hint = board.Child("FinishHint", HintSize);
    const auto condition = Kit::Label(hint, "FinishCondition", HintSize, 36).Tint(Kit::Palette::FadedInk);
    // A child of the label, pinned by its right edge to the label's left one, so it follows when
    // ShowReached resizes the label.
    const auto head = Kit::Head(condition, "HeadBG", HeadDiameter).Anchor(Anchor::Left).Pivot(Anchor::Right);
    return hint.With<FinishHint>(condition.Graphic(), *head.At(-HeadGap, 0).Inactive());
}

}  // namespace Main

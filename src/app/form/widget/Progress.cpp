/*
 * Shows an amount as a number and as the width of the fill, from which the share can be read back.
 */
#include "app/form/widget/Progress.h"

#include "engine/core/Format.h"

namespace Main {

float Progress::Span() const {
    return Ref(Owner().Parent())->Size().x - Margin;
}

void Progress::UpdateProgress(float amount, float target) {
    if (value) value->SetText(FormatNumber(amount, "N0") + (showTotal ? Format("/{0:N0}", target) : ""));
    current->SetActive(true);
    // With a parent 220 wide, Span is 200, so 50 of 200 gives 200 * 0.25 + 20 = 70.
    current->SetSize({Span() * (target == 0 ? 1 : Clamp01(amount / target)) + Margin, current->Size().y});
}

float Progress::GetCurrentPercent() const {
    return Clamp01((current->Size().x - Margin) / Span());
}

}  // namespace Main

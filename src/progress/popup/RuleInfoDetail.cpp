/*
 * Fades the panel in with the texts of one rule, and out again on confirming. OpenDetail activates
 * the object, blocks touches and sets the texts before the fade; ConfirmAsync gives the touches
 * back and deactivates the object only after its own fade.
 */
#include "progress/popup/RuleInfoDetail.h"

#include "app/service/ILocalizationSystem.h"
#include "engine/animation/Tweens.h"
#include "engine/core/EnumNames.h"

namespace Main {
namespace {

constexpr float FadeSeconds = 0.2F;

}  // namespace

std::string RuleInfoDetail::TypeToTitle(ECustomRuleType type) {
    return EnumName(type) + "Title";
}

std::string RuleInfoDetail::TypeToDetail(ECustomRuleType type) {
    switch (type) {
        case ECustomRuleType::SameSuitPlay: return "Rule2_SameDiscard";
        case ECustomRuleType::DoubleSuitPlay: return "Rule2_DoubleDiscard";
        case ECustomRuleType::Punch: return "Rule2_Punch";
        // The other rules follow the enumerator's name: SamePlay gives SamePlayDetail.
        default: return EnumName(type) + "Detail";
    }
}

void RuleInfoDetail::OnAwake() {
    confirm->onClick.Connect(*this, [this] { ConfirmAsync().Forget(); });
}

Task<> RuleInfoDetail::OpenDetail(ECustomRuleType type) {
    Owner().SetActive(true);
    mask->raycastTarget = true;
    // Undoes what ConfirmAsync switched off; without it the panel could be confirmed only the
    // first time.
    cg->interactable = true;
    UpdateInfo(type);
    // Unscaled, so the panel also appears while the game's time is stopped.
    co_await Tweens::Fade(*cg, 1, FadeSeconds).SetUnscaled();
}

void RuleInfoDetail::UpdateInfo(ECustomRuleType type) {
    title->SetText(localizationSystem->GetLocalization(TypeToTitle(type)));
    detail->SetText(localizationSystem->GetLocalization(TypeToDetail(type)));
}

Task<> RuleInfoDetail::ConfirmAsync() {
    cg->interactable = false;  // A second fade would outlast this one, and hide the next explanation.
    co_await Tweens::Fade(*cg, 0, FadeSeconds).SetUnscaled();
    mask->raycastTarget = false;
    Owner().SetActive(false);
}

}  // namespace Main

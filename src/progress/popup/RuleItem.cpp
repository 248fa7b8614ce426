/*
 * Ties one row to the observable of its rule. A tap only flips the value in the model; the row is
 * repainted by the subscription that RegisterEvent makes, so a change from elsewhere shows in the
 * same way. The info button sends the rule's type as an event.
 */
#include "progress/popup/RuleItem.h"

#include <stdexcept>

#include "SimpleFramework/ui/UIManager.h"
#include "progress/popup/RuleSettingsUIForm.h"
#include "rules/definition/Events.h"
#include "rules/round/IBattleRuleInfo.h"

namespace Main {

void RuleItem::OnAwake() {
    RegisterEvent();
    itemBtn->onClick.Connect(*this, [this] { OnItemClick(); });
    info->onClick.Connect(*this, [this] { OnInfoClick(); });
}

void RuleItem::RegisterEvent() {
    // Also calls SetItemState at once, so the row is painted correctly from the start.
    following = Rule().RegisterWithInitValue([this](bool isOn) { SetItemState(isOn); });
}

Observable<bool>& RuleItem::Rule() const {
    auto& rules = *GetModel<IBattleRuleInfo>();
    switch (type) {
        case ECustomRuleType::PlusAccumulate: return rules.AllowPlusAccumulate();
        case ECustomRuleType::SamePlay: return rules.AllowSameValue();
        case ECustomRuleType::CallOne: return rules.NeedCallOne();
        case ECustomRuleType::SameSuitPlay: return rules.AllowSameDiscardAll();
        case ECustomRuleType::DoubleSuitPlay: return rules.AllowDoubleDiscardAll();
        case ECustomRuleType::Punch: return rules.AllowPunch();
    }
    // Reached only by a value outside the cases above; a new rule type needs its own case there.
    throw std::out_of_range("a rule row's type names no rule");
}

void RuleItem::SetItemState(bool isOn) {
    bg->SetSprite(isOn ? enableBG : disableBG);
    ruleName->SetColor(isOn ? selectedNameColor : unselectedNameColor);
    selecting->Owner().SetActive(isOn);
    // The penalty setting depends on this rule alone, so the other rows stop here.
    if (type != ECustomRuleType::CallOne) return;
    // The popup is not open yet while it is being built; it then looks at the rule itself.
    if (const auto popup = UIManager::Instance().TryGetUIForm<RuleSettingsUIForm>()) popup->SetOnePenaltyState(isOn);
}

void RuleItem::OnInfoClick() const {
    SendEvent(RuleSettingsEvents::ShowRuleInfoEvent{type});
}

}  // namespace Main

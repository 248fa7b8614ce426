// One switchable rule in the rule settings. It edits the rule model directly, and follows it.
#pragma once

#include "common/ComponentController.h"
#include "engine/core/Observable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rules/definition/Enums.h"

namespace Main {

class RuleItem final : public ComponentController {
public:
    explicit RuleItem(ECustomRuleType type) : type(type) {}

    // Set by the template.
    Ref<Image> bg;
    /// The tick.
    Ref<Image> selecting;
    Ref<RichText> ruleName;
    Ref<Button> info;
    Ref<Button> itemBtn;
    Sprite enableBG;
    Sprite disableBG;
    Color selectedNameColor;
    Color unselectedNameColor;

    bool GetRule() const { return Rule().Get(); }
    void SetRule(bool isOn) { Rule().Set(isOn); }

private:
    void OnAwake() override;
    void OnDestroy() override { UnregisterEvent(); }

    void RegisterEvent();
    void UnregisterEvent() { following = {}; }

    Observable<bool>& Rule() const;
    void SetItemState(bool isOn);
    void OnItemClick() { SetRule(!GetRule()); }
    void OnInfoClick() const;

    ECustomRuleType type;
    Subscription following;
};

}  // namespace Main

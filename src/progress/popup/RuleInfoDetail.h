// The panel that explains one rule, over the rule settings.
#pragma once

#include "common/ComponentController.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rules/definition/Enums.h"

namespace Main {

class RuleInfoDetail final : public ComponentController {
public:
    // Set by the template.
    /// Catches the touches beside the panel.
    Ref<Image> mask;
    Ref<RichText> title;
    Ref<RichText> detail;
    Ref<Button> confirm;
    Ref<CanvasGroup> cg;

    // The text keys of a rule's name and of its explanation.
    static std::string TypeToTitle(ECustomRuleType type);
    static std::string TypeToDetail(ECustomRuleType type);

    Task<> OpenDetail(ECustomRuleType type);

private:
    void OnAwake() override;

    void UpdateInfo(ECustomRuleType type);
    Task<> ConfirmAsync();
};

}  // namespace Main

/*
 * Ties both close buttons of the rules popup, one on the form and one on its panel, to the same
 * closing call.
 */
#include "progress/popup/BasicRuleUIForm.h"

#include "engine/ui/Button.h"

namespace Main {

ElementTable BasicRuleUIForm::Elements() const {
    return {
        {BTN_Close, "Close", Kind<Button>},
        {BTN_CloseBtn, "Panel/Close", Kind<Button>},
    };
}

void BasicRuleUIForm::BeforePopup() {
    for (const auto button : {BTN_Close, BTN_CloseBtn}) OnClick(button, [this] { CloseUIForm(); });
}

void BasicRuleUIForm::CloseUIForm() {
    CloseSelf().Forget();
}

}  // namespace Main

// The rules of the game on one page.
#pragma once

#include "progress/popup/BasePopupUIForm.h"

namespace Main {

class BasicRuleUIForm final : public BasePopupUIForm<BasicRuleUIForm> {
public:
    enum class EElement { BTN_Close, BTN_CloseBtn };

private:
    using enum EElement;

    ElementTable Elements() const override;
    void BeforePopup() override;

    void CloseUIForm();
};

}  // namespace Main

// Asks whether to leave the game. The battle goes on behind it.
#pragma once

#include "progress/popup/BasePopupUIForm.h"

namespace Main {

class ExitConfirmUIForm final : public BasePopupUIForm<ExitConfirmUIForm> {
public:
    enum class EElement { BTN_Exit, BTN_Cancel };

private:
    using enum EElement;

    ElementTable Elements() const override;
    void AfterPopup() override;

    void Confirm();
    void Close();
};

}  // namespace Main

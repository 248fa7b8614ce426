// Asks, over the rule settings, whether to go on with the battle on the table or to start the new one.
#pragma once

#include "progress/popup/BasePopupUIForm.h"

namespace Main {

class ArchiveConfirmUIForm final : public BasePopupUIForm<ArchiveConfirmUIForm> {
public:
    enum class EElement { BTN_Load, BTN_NewGame };

private:
    using enum EElement;

    ElementTable Elements() const override;
    void BeforePopup() override;

    void LoadArchive();
    Task<> NewGame();
    void CloseBothPopups();
};

}  // namespace Main

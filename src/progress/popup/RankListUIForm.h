// The standings during a battle. Its opener stops the clock, and closing it starts the clock again.
#pragma once

#include "progress/popup/BasePopupUIForm.h"

namespace Main {

class RankListUIForm final : public BasePopupUIForm<RankListUIForm> {
public:
    enum class EElement { RTX_Title, CS_Standings, CS_FinishHint, BTN_Continue };

private:
    using enum EElement;

    ElementTable Elements() const override;
    void BeforePopup() override;
    void AfterPopup() override;
    Task<bool> OnExit() override;

    void PenaltyConfirmed();
};

}  // namespace Main

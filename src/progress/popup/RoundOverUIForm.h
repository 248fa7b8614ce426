// The second popup after a round: every seat's points, and totals that count up and change places.
#pragma once

#include "progress/popup/BasePopupUIForm.h"
#include "rules/definition/PlayRecords.h"

namespace Main {

class RoundOverUIForm final : public BasePopupUIForm<RoundOverUIForm> {
public:
    enum class EElement { RTX_Title, CS_Standings, CS_FinishHint, BTN_Continue, RTX_Continue };

    /// For the opener. `experience` is what the round awarded.
    void SetRoundOverInfo(const RoundOverInfo& scores, bool endsBattle, int experience);

private:
    using enum EElement;

    ElementTable Elements() const override;
    void BeforePopup() override;
    void AfterPopup() override;
    /// As the Continue button, also while the rows still move.
    Task<bool> OnExit() override;

    Task<> ShowRankChange();
    Task<> Confirm();

    RoundOverInfo roundOverInfo;
    bool isBattleOver = false;
    int expValue = 0;
};

}  // namespace Main

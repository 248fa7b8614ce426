// Chooses the house rules and starts a new game. Its opener stops the clock. Edits reach the rule model at once; only
// the close button takes them back.
#pragma once

#include "progress/popup/BasePopupUIForm.h"
#include "rules/definition/PlayRecords.h"

namespace Main {

class RuleSettingsUIForm final : public BasePopupUIForm<RuleSettingsUIForm> {
public:
    enum class EElement {
        RTX_OnePenalty,
        CS_PenaltyGroup_ButtonGroup,
        IMG_OnePenaltyBG,
        RT_CurrentPenalty,
        IMG_OnePenaltyDisable,
        RT_Penalty0,
        RT_Penalty1,
        RT_Penalty2,
        RTX_OnePenaltyValue0,
        RTX_OnePenaltyValue1,
        RTX_OnePenaltyValue2,
        CS_TargetScore_ButtonGroup,
        RT_CurrentTarget,
        RT_TargetScore200,
        RT_TargetScore300,
        RT_TargetScore500,
        BTN_Play,
        BTN_Close,
        CS_InfoDetail_RuleInfoDetail,
    };

    /// Greys the choice of penalty, which means nothing without the ONE rule.
    void SetOnePenaltyState(bool isEnable);

    /// What comes before a new game on either way to it: the rules are saved, and an interstitial may be shown.
    static Task<> PrepareNewGame();

private:
    using enum EElement;

    static EElement GetPenaltyElement(int index);
    static EElement GetTargetElement(int index);

    ElementTable Elements() const override;
    void BeforePopup() override;
    void AfterPopup() override;
    Task<bool> OnExit() override;

    void SaveRuleInfo();
    void RestoreRuleInfo() const;
    void OnPenaltyChange(int index);
    void OnTargetScoreChange(int index);
    void SlideMarker(EElement marker, EElement choice);
    void Close();
    Task<> Play();

    /// The rules as the popup found them.
    RuleSettingData preData;
};

}  // namespace Main

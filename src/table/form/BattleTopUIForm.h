// The topmost of the three battle forms: the buttons over the table, the colour wheels, the missed-ONE toast and the
// one-time hints. It decides no rule; its buttons send events and open popups.
#pragma once

#include "common/BaseControllerUIForm.h"
#include "engine/core/Observable.h"
#include "rules/definition/PlayRecords.h"

namespace Main {

class CustomSuitSelector;

class BattleTopUIForm final : public BaseControllerUIForm<BattleTopUIForm> {
public:
    enum class EElement {
        BTN_Menu,
        BTN_NewGame,
        CG_OnePenalty,
        RT_OnePenalty,
        CS_SuitSelector_CustomSuitSelector,
        BTN_Cancel,
        BTN_Confirm,
        BTN_One,
        ANN_CallOneAnim,
        BTN_Hint,
        BTN_RankList,
        CG_GameGuide,
        CS_GuidanceMask_GuidanceCircle,
        RTX_HintWords,
        RT_SuitSelectPosTF,
        IMG_ChangeSuitArrow,
        IMG_DrawCardArrow,
    };

    // The missed-ONE toast moves between these heights over its anchor.
    static constexpr float ToastHiddenY = -200;
    static constexpr float ToastShownY = -150;

    void AfterInitialize() override;
    /// Gives way to any screen that is not a battle form.
    Task<> OnCover(FormType other) override;
    /// Asks whether to leave the game.
    Task<bool> Exit() override;

    // The two buttons share one click, which showing either of them gives back.
    void SetConfirmUsable(bool isUsable);
    void SetCancelUsable(bool isUsable);
    /// The menu, standings and new-game buttons.
    void TopBtnInteractable(bool isInteractable);

    /// Asks the human for a colour; the answer comes as `DecideCustomSuit`. `isCommon` is false for the Plus4 wheel.
    void OpenCustomSuitSelector(bool isCommon);
    /// Shows the colour that a computer seat has chosen.
    Task<> PlayUnitSelectSuit(ESuit suit, bool isCommon);

    /// The missed-ONE toast. Ignored while it shows.
    void ShowOnePenalty();

    // Each hint shows once for an installation and stays until `TryCloseGuide`. These complete when it has faded in.
    Task<> TryGuideForceDrawCard();
    Task<> TryGuideChangeSuit(ECardValue cardValue);
    void TryCloseGuide();

    /// Makes the next hint think again.
    void ClearCardPlayHint() { playInfo = CardPlayInfo::Empty; }

    /// Puts the form back as it was opened: nothing of the old battle goes on, or stays on screen.
    void ResetForNewGame();

private:
    using enum EElement;

    ElementTable Elements() const override;
    void Show(EElement element, bool isShown);
    CustomSuitSelector& Selector() const;

    void OnConfirmClick();
    void OnCancelClick();
    void NeedCallOneChange(bool isNeeded);
    void OnOneClick();
    void Hint();

    Task<> RunOnePenalty();
    Task<> TryGuide(Observable<bool>& hasHinted, EElement arrow, std::string textKey, Ref<SceneObject> target,
                    float radius);

    bool isConfirmCancelClicked = false;
    /// The toast is showing.
    bool isHinting = false;
    bool isGuiding = false;
    /// The play suggested in this turn, so that asking twice gives one answer.
    CardPlayInfo playInfo;
};

}  // namespace Main

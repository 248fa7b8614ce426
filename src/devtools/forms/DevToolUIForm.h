// A developer's overlay for the table: the opponents' hands and estimates, and a switch that single-steps their turns.
#pragma once

#include "common/BaseControllerUIForm.h"

namespace Main {

/// Opening it flips the step mode, and closing it leaves the mode as it is.
class DevToolUIForm final : public BaseControllerUIForm<DevToolUIForm> {
public:
    enum class EElement {
        BTN_DEV,
        BTN_HAND,
        BTN_StepSwitch,
        TXT_StepSwitch,
        BTN_StepNext,
        BTN_COLOR,
        GO_ShowCards,
        RTX_Unit1,
        RTX_Unit2,
        RTX_Unit3,
        IMG_CurrentColor,
        TXT_CurrentUnit,
        TXT_Clockwise,
        GO_ColorGuess,
        TXT_ColorGuess0,
        TXT_ColorGuess1,
        TXT_ColorGuess2,
        TXT_ColorGuess3,
    };

private:
    using enum EElement;

    ElementTable Elements() const override;
    Task<> ControllerInitialize() override;
    Task<bool> OnExit() override { return FromResult(false); }

    void DEV();
    void ShowCards();
    void ColorGuess();
    void StepSwitch();
    void StepNext();

    void RefreshCards();
    void StepStart();
    /// Throws for what is no seat.
    static EElement GetColorGuess(int i);

    bool isDevOpen = false;
    bool isCardsShow = false;
    bool isColorGuessShow = false;
};

}  // namespace Main

// The player's switches, and the way to the profile, the rules and the review. Its opener stops the clock.
#pragma once

#include "progress/popup/BasePopupUIForm.h"

namespace Main {

class SettingsUIForm final : public BasePopupUIForm<SettingsUIForm> {
public:
    enum class EElement {
        BTN_PersonalInfo,
        CS_Music_OnOffToggle,
        CS_Sound_OnOffToggle,
        CS_LeftHand_OnOffToggle,
        BTN_HowToPlayEnter,
        BTN_BasicRulesEnter,
        BTN_PrivacyPolicyEnter,
        BTN_EvaluateEnter,
        BTN_Close,
    };

private:
    using enum EElement;

    ElementTable Elements() const override;
    void BeforePopup() override;
    Task<bool> OnExit() override;

    void InitSettings();
    void CloseSettings();
};

}  // namespace Main

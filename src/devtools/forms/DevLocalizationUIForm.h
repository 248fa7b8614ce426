// A developer's switch of the texts and the voices, until the game ends. Texts that are on screen stay as they are.
#pragma once

#include "app/service/ELocalization.h"
#include "common/BaseControllerUIForm.h"

namespace Main {

class DevLocalizationUIForm final : public BaseControllerUIForm<DevLocalizationUIForm> {
public:
    /// In the order of `ELocalization`.
    enum class EElement {
        BTN_English,
        BTN_French,
        BTN_Russian,
        BTN_Portuguese,
        BTN_German,
        BTN_Spanish,
        BTN_Japanese,
        BTN_Korean,
        BTN_Italian,
    };

    void ChangeLocalization(ELocalization localization);

private:
    ElementTable Elements() const override;
    Task<> ControllerInitialize() override;
    Task<bool> OnExit() override { return FromResult(false); }
};

}  // namespace Main

// A panel with three places for cards that are to be exchanged, and a button that confirms once.
#pragma once

#include "common/BaseControllerUIForm.h"

namespace Main {

class ExchangeCardUIForm final : public BaseControllerUIForm<ExchangeCardUIForm> {
public:
    enum class EElement { RT_Panel, RTX_Title, RT_LeftPos, RT_CenterPos, RT_RightPos, BTN_Confirm };

    /// Only the first call counts; it disables the button.
    void Confirm();
    void ExchangeConfirmable(bool isConfirmable);
    /// Where the cards may fly to.
    Vec3 ConfirmWorldPos() const;

private:
    using enum EElement;

    ElementTable Elements() const override;
    /// Leaves the back key to the other forms.
    Task<bool> OnExit() override { return FromResult(false); }

    bool confirmed = false;
};

}  // namespace Main

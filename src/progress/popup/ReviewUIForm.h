// The plain request for a review, which the settings and the menu open.
#pragma once

#include "progress/popup/BasePopupUIForm.h"

namespace Main {

class ReviewUIForm final : public BasePopupUIForm<ReviewUIForm> {
public:
    enum class EElement { BTN_Close, BTN_Submit };

private:
    using enum EElement;

    ElementTable Elements() const override;
    void BeforePopup() override;

    void Close();
};

}  // namespace Main

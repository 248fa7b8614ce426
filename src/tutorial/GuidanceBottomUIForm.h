// The view and the felt under the tutorial's cards. It hides whatever the tutorial was started over.
#pragma once

#include "common/BaseControllerUIForm.h"

namespace Main {

class GuidanceBottomUIForm final : public BaseControllerUIForm<GuidanceBottomUIForm> {
public:
    enum class EElement { IMG_Mask };

    /// Leaves the back key to the other forms.
    Task<bool> Exit() override { return FromResult(false); }

    /// Dims all but what lies on the table.
    void SetMaskActive(bool isActive, float duration) const;

private:
    using enum EElement;

    ElementTable Elements() const override;
};

}  // namespace Main

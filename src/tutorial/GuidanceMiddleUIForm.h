// The tutorial's table, with the boards of cards that slide up over it.
#pragma once

#include "SimpleFramework/animation/IPlayableController.h"
#include "common/BaseControllerUIForm.h"

namespace Main {

class GuidanceMiddleUIForm final : public BaseControllerUIForm<GuidanceMiddleUIForm> {
public:
    enum class EElement { IMG_Mask, CS_Order_PlayOrderGuide, RT_Penalty, RTX_PlusOne, RTX_PlusThirteen, RT_Order };

    void AfterInitialize() override;
    /// Leaves the back key to the other forms.
    Task<bool> Exit() override { return FromResult(false); }

    Task<EPlayResult> ShowPlayOrder(float duration) const;
    void HidePlayOrder() const;

    // These two stop no other animation.
    /// The board of the cards that rank above the numbers.
    void ShowCardOrder(bool isShow) const;
    /// The board of what cards cost when a round ends.
    void ShowPenaltyCards(bool isShow) const;

    /// Dims the table and its cards.
    void SetMaskActive(bool isActive, float duration) const;

private:
    using enum EElement;

    ElementTable Elements() const override;
    void Slide(EElement board, bool isShow, float shownY) const;
};

}  // namespace Main

// The lowest of the three battle forms: the view and the felt of the chosen theme, and the table's anchor points.
#pragma once

#include "common/BaseControllerUIForm.h"
#include "rules/definition/Enums.h"

namespace Main {

class BattleBottomUIForm final : public BaseControllerUIForm<BattleBottomUIForm> {
public:
    enum class EElement {
        IMG_Background,
        RT_Table,
        IMG_Table,
        RT_UnitHead0,
        RT_UnitHead1,
        RT_UnitHead2,
        RT_UnitHead3,
        RT_PlayerHand,
        RT_Draw,
        RT_DiscardUnit0,
        RT_DiscardUnit1,
        RT_DiscardUnit2,
        RT_DiscardUnit3,
    };

    void AfterInitialize() override;
    /// Gives way to any screen that is not a battle form.
    Task<> OnCover(FormType other) override;
    /// Leaves the back key to the other forms.
    Task<bool> Exit() override { return FromResult(false); }

    // Those that take a unit throw for one that is no seat.
    /// The anchor of the seat's head.
    static EElement GetUnit(EUnit unit);
    Vec3 UnitHeadPosInWorld(EUnit unit) const;
    Vec3 UnitHandPosInWorld(EUnit unit) const;
    Vec3 DrawPosInWorld() const;
    Vec3 DiscardPosInWorld(EUnit unit) const;

    void TableYScale(float value);
    /// Completes at once and changes nothing.
    Task<> TableYScaleAni(float /*value*/, float /*duration*/) { return {}; }
    void TableImageVisiable();

private:
    using enum EElement;

    ElementTable Elements() const override;
    Task<> UpdateGameUI(int theme);
    Vec3 PositionOf(EElement anchor) const;

    int lastTheme = -1;
};

}  // namespace Main

// The tutorial's example of a round's result, whose rows trade places.
#pragma once

#include <array>
#include <map>

#include "common/BaseControllerUIForm.h"
#include "engine/animation/Tween.h"
#include "rules/definition/Enums.h"

namespace Main {

class GuidePenaltyUIForm final : public BaseControllerUIForm<GuidePenaltyUIForm> {
public:
    enum class EElement {
        RTX_Title,
        RTX_BattleFinishHint,
        CS_Unit0_RoundPenaltyItem,
        RTX_Rank0,
        CS_Unit1_RoundPenaltyItem,
        RTX_Rank1,
        CS_Unit2_RoundPenaltyItem,
        RTX_Rank2,
        CS_Unit3_RoundPenaltyItem,
        RTX_Rank3,
        BTN_Continue,
    };

    /// For each seat, which starts in the row of its number, the row that it moves to.
    static constexpr std::array<int, UnitExt::Count> curRank{1, 3, 2, 0};

    // Both throw for an index that is no row.
    static EElement PenaltyItem(int index);
    static EElement RankItem(int index);

    void AfterInitialize() override;
    /// Closes the board.
    void PenaltyConfirmed();

private:
    using enum EElement;

    ElementTable Elements() const override;
    Task<> ShowResult();
    void SetPlayer(EUnit unit) const;
    void RankChangeInfo();
    Tween ChangeRankTween() const;

    /// The rows that change place: from, to.
    std::map<int, int> rankChangeDic;
};

}  // namespace Main

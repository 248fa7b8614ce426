// The rows of a ranking: one that stands still, and one that can rise or fall at the end of a game.
#pragma once

#include <array>

#include "common/ComponentController.h"
#include "engine/animation/Tween.h"
#include "progress/popup/row/RankScoreBadge.h"

namespace Main {

struct UnitData;

/// Ranks count from 0, and are shown from 1.
class RankItem : public ComponentController {
public:
    /// So many of the top ranks have a frame around their number.
    static constexpr int FramedRanks = 3;

    void SetRank(int rank);
    /// A negative score shows as 0.
    void SetItem(int rank, const UnitData& unitData, int rankScore);

    // Set by the template.
    Ref<Image> rankBG_Cur;
    std::array<Sprite, FramedRanks> rankBGSprites;
    Ref<RichText> rankOrderTxt;
    Ref<Image> avator;
    Ref<RichText> unitName;
    Ref<RichText> score;

protected:
    int preRank = 0;
};

class RankEndingItem final : public RankItem, public RankScoreBadge {
public:
    void ShowRankScore(int value, int ratio) const { ShowBadge(value, ratio); }
    /// Fades in the arrow, pointing up or down.
    Tween ShowRankChange(bool isUp) const;
    Tween ClearRankChangeArrow(float duration) const;
    /// Takes its time, and changes nothing.
    Tween UpdateRankScore(int preScore, int unitId, float duration) const;

    void SetRankScoreWorldPos(Vec3 position) const;
    Vec3 ScoreWorldPos() const;
    /// Brings the badge to the height of the row, where it no longer draws above the other rows.
    Tween RankScorePosAni(float duration) const;
    Tween ClearRankScore(float duration) const;

    /// Counts the number over to a new rank, and gives the row that rank's look.
    Tween ChangeLabel(int toRank);

    // Set by the template. The arrays have one entry for each framed rank, and a last one for all other ranks.
    Ref<Image> bgTo;
    std::array<Sprite, FramedRanks + 1> bgSprites;
    std::array<TextEffects, FramedRanks + 1> rankMat;
    /// The lettering of the number inside a frame, and without one.
    std::array<TextStyle, 2> rankAsset;
    Ref<Image> rankChangeImage;
    /// Euler angles of the arrow.
    Vec3 changeUp{0};
    Vec3 changeDown{0};
};

}  // namespace Main

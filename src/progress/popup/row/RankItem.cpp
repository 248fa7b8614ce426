/*
 * Fills the rows of a ranking and builds the tweens that take a row to a new rank. SetItem writes
 * a whole row and goes through SetRank, which also records the rank in preRank; ChangeLabel later
 * counts from that record. The arrow and badge methods each return a separate tween and leave the
 * order of playing to the caller.
 */
#include "progress/popup/row/RankItem.h"

#include "engine/animation/Tweens.h"
#include "engine/text/Markup.h"
#include "engine/ui/Canvas.h"
#include "rules/definition/Constants.h"
#include "rules/unit/IVirtualSystem.h"

namespace Main {
namespace {

constexpr float ChangeSeconds = 0.5F;

}  // namespace

void RankItem::SetRank(int rank) {
    preRank = rank;
    rankOrderTxt->SetText(std::to_string(rank + 1));
}

void RankItem::SetItem(int rank, const UnitData& unitData, int rankScore) {
    const bool isFramed = rank < FramedRanks;
    // rankBGSprites has entries for ranks 0 to 2 only, and at() throws beyond them. A lower rank
    // keeps the old sprite and hides it with the clear colour.
    if (isFramed) rankBG_Cur->SetSprite(rankBGSprites.at(rank));
    rankBG_Cur->SetColor(isFramed ? Color::White : Color::Clear);
    SetRank(rank);
    avator->SetSprite(GetSystem<IVirtualSystem>()->GetPhotoById(unitData.photoId));
    unitName->SetText(Literal(unitData.name));
    score->SetText(std::to_string(std::max(rankScore, 0)));
}

Tween RankEndingItem::ShowRankChange(bool isUp) const {
    rankChangeImage->Owner().SetEulerAngles(isUp ? changeUp : changeDown);
    return Tweens::Fade(*rankChangeImage, 1, ChangeSeconds);
}

Tween RankEndingItem::ClearRankChangeArrow(float duration) const {
    // This leaves the arrow at scale 0, and ShowRankChange sets only its angle and alpha, so a
    // second showing needs the scale set back first.
    return Tweens::Scale(rankChangeImage->Owner(), 0, duration);
}

Tween RankEndingItem::UpdateRankScore(int /*preScore*/, int /*unitId*/, float duration) const {
    return Tweens::Progress(this, duration, [](float) {});
}

void RankEndingItem::SetRankScoreWorldPos(Vec3 position) const {
    rankScoreImage->Owner().SetPosition(position);
}

Vec3 RankEndingItem::ScoreWorldPos() const {
    return score->Owner().Position();
}

Tween RankEndingItem::RankScorePosAni(float duration) const {
    SceneObject& badge = rankScoreImage->Owner();
    return Tweens::LocalMoveY(badge, 0, duration).OnComplete([&badge] {
        // A second run finds no Canvas, as the first one removed it, and skips this.
        if (auto* ownOrder = badge.Get<Canvas>()) badge.Remove(*ownOrder);
    });
}

Tween RankEndingItem::ClearRankScore(float duration) const {
    return Tweens::Scale(rankScoreImage->Owner(), 0, duration);
}

Tween RankEndingItem::ChangeLabel(int toRank) {
    const bool isFramed = toRank < FramedRanks;
    // Rank 1 uses entry 1, while rank 7 is cut to 3, the entry that the unframed ranks share.
    const int look = std::min(toRank, FramedRanks);
    bgTo->SetSprite(bgSprites.at(look));
    rankOrderTxt->style = rankAsset[isFramed ? 0 : 1];
    (isFramed ? score : rankOrderTxt)->effects = rankMat.at(look);
    if (isFramed) rankBG_Cur->SetSprite(rankBGSprites.at(toRank));

    // The start is copied here, because SetRank overwrites preRank on every tick. From rank 5 to
    // rank 2, a progress of 0.5 gives 3.5, cut to 3 and shown as "4".
    const auto count = [this, start = preRank, toRank](float f) {
        SetRank(static_cast<int>(static_cast<float>(start) + static_cast<float>(toRank - start) * Clamp01(f)));
    };
    preRank = toRank + 1;
    // Join runs the count and the frame's colour alongside the fade, so the whole change takes 0.5
    // seconds.
    return Tweens::NewSequence(this)
        .Append(Tweens::Fade(*bgTo, 1, ChangeSeconds))
        .Join(Tweens::Progress(this, ChangeSeconds, count))
        .Join(Tweens::Color(*rankBG_Cur, isFramed ? Color::White : Constants::Colors::WhiteClear, ChangeSeconds));
}

}  // namespace Main

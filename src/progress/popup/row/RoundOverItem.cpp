/*
 * Fills one seat's row with the art for the human or for another player, the points of the round
 * and the earlier total. SetPlayer keeps that total in startScore, where ShowRoundPenalty begins
 * its count, so it has to be called first.
 */
#include "progress/popup/row/RoundOverItem.h"

#include "engine/scene/SceneObject.h"
#include "progress/popup/row/CountUp.h"

namespace Main {

void RoundOverItem::SetPlayer(EUnit unit, std::string_view /*playerName*/, int roundScore, int preTotalScore) {
    UpdateImage(unit);
    roundPenaltyText->Owner().SetActive(true);
    roundPenaltyText->SetText(std::to_string(roundScore));
    startScore = preTotalScore;
    totalPenaltyText->SetText(std::to_string(startScore));
    isPlayer->Owner().SetActive(unit == UnitExt::Human);
}

void RoundOverItem::UpdateImage(EUnit unit) {
    const bool isHuman = unit == UnitExt::Human;
    bg->SetSprite(isHuman ? bgSefl : bgOther);
    headBg->SetSprite(isHuman ? headSelf : headOther);
    for (const auto& plate : {roundScoreBg, totalScoreBg}) plate->SetSprite(isHuman ? scoreSelf : scoreOther);
}

Tween RoundOverItem::ShowRoundPenalty(int score) {
    // startScore is not moved on, so a second call counts from the earlier total again.
    return CountUp(*totalPenaltyText, startScore, score);
}

}  // namespace Main

/*
 * Picks a badge's plate from how many times the ratio goes into the points, then writes the points
 * and activates the badge.
 */
#include "progress/popup/row/RankScoreBadge.h"

#include <fmt/format.h>

#include "engine/scene/SceneObject.h"

namespace Main {

void RankScoreBadge::ShowBadge(int value, int ratio) const {
    if (value == 0) return;
    const auto& [greatest, lesser, loss] = rankScoreSprites;
    // A ratio of 0 gives 0 instead of a division by zero; 30 points at a ratio of 10 give 3, the
    // lesser plate.
    const int multiple = ratio == 0 ? 0 : value / ratio;
    if (multiple == 4) {
        rankScoreImage->SetSprite(greatest);
    } else if (value < 0) {
        rankScoreImage->SetSprite(loss);
    } else if (multiple == 2 || multiple == 3) {
        rankScoreImage->SetSprite(lesser);
    }
    rankScoreText->SetText(value > 0 ? fmt::format("<sprite={}/>{}", PlusSprite, value) : std::to_string(value));
    rankScoreImage->Owner().SetActive(true);
}

}  // namespace Main

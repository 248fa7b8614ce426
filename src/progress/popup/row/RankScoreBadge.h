// The badge on a result row that shows the ranking points won or lost.
#pragma once

#include <array>

#include "common/Main.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Main {

/// A row that has the badge derives this.
struct RankScoreBadge {
    /// The number of the plus sign among the text's sprites.
    static constexpr const char* PlusSprite = "4";

    /// Shows `value` on the plate for its multiple of `ratio`. A value of 0 shows nothing.
    void ShowBadge(int value, int ratio) const;

    Ref<Image> rankScoreImage;
    Ref<RichText> rankScoreText;
    /// For the greatest gain, a lesser gain and a loss.
    std::array<Sprite, 3> rankScoreSprites;
};

}  // namespace Main

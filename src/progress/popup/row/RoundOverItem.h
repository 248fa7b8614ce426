// One seat's row of the standings: its head, the points of the round and its total.
#pragma once

#include <string_view>

#include "common/Main.h"
#include "engine/animation/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rules/definition/Enums.h"

namespace Main {

class RoundOverItem final : public Component {
public:
    /// The name is not shown, and the avatar is the caller's to set.
    void SetPlayer(EUnit unit, std::string_view playerName, int roundScore, int preTotalScore);
    void UpdateImage(EUnit unit);
    /// Counts the total up to `score`.
    Tween ShowRoundPenalty(int score);

    // Set by the template.
    Ref<RichText> roundPenaltyText;
    Ref<RichText> totalPenaltyText;
    Ref<Image> bg;
    Ref<Image> headBg;
    Ref<Image> avatar;
    Ref<Image> roundScoreBg;
    Ref<Image> totalScoreBg;
    /// The marker of the human's row.
    Ref<Image> isPlayer;
    // The art that tells the human's row from the others.
    Sprite bgSefl;
    Sprite bgOther;
    Sprite headSelf;
    Sprite headOther;
    Sprite scoreSelf;
    Sprite scoreOther;

private:
    int startScore = 0;
};

}  // namespace Main

// A result row that shows the penalties of a round as tokens, and then the ranking points in their place.
#pragma once

#include <vector>

#include "common/ComponentController.h"
#include "engine/animation/Tween.h"
#include "progress/popup/row/RankScoreBadge.h"
#include "rules/definition/Enums.h"

namespace Main {

/// One kind of penalty, with its points.
class ScoreToken final : public Component {
public:
    /// Puts the token at the place `posIndex` along its line. The suit is not shown.
    void SetScore(ESuit suit, int points, int posIndex) const;

    Ref<Image> image;
    Ref<RichText> score;
    /// From one place to the next.
    float posDelta = 40;
};

class ResultItem final : public ComponentController, public RankScoreBadge {
public:
    void SetPlayer(std::string_view playerName, Sprite headSprite, int preTotalPenalty, bool isPlayer) const;
    /// Shown as it is given.
    void SetRank(int rank) const;
    /// Pops up the tokens that apply, and then counts the total up. The tokens keep their own figures.
    Tween ShowRoundPenalty(bool isSTM, int heartPenalty, int spadePenalty, int curTotalPenalty) const;
    /// Shrinks the tokens away, and pops up the badge unless `points` is 0.
    Tween ShowRankScore(int points, int ratio) const;
    SceneObject& GetRankScore() const { return rankScoreImage->Owner(); }
    /// Narrows or widens the row. The columns keep their shares of the width, and shrink a little.
    Tween ResetWidth(float targetWidth, float duration) const;

    // Set by the template.
    Ref<RichText> orderText;
    Ref<Image> head;
    Ref<RichText> unitName;
    Ref<RichText> score;
    Ref<ScoreToken> heartToken;
    Ref<ScoreToken> spadeToken;
    Ref<ScoreToken> stmToken;
    /// The marker of the human's row.
    Ref<SceneObject> self;
    /// The columns.
    std::vector<Ref<SceneObject>> percentTrans;

private:
    void OnAwake() override;

    float totalWidth = 0;
    std::vector<float> posPercents;
};

}  // namespace Main

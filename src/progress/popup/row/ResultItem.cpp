/*
 * Fills a result row and builds its tweens: penalties first, then ranking points, and a change of
 * width. SetPlayer writes the old total into the score text, and ShowRoundPenalty reads it back
 * from there as the start of its count, so SetPlayer has to come first. OnAwake records the layout
 * that ResetWidth scales from.
 */
#include "progress/popup/row/ResultItem.h"

#include <charconv>

#include "engine/animation/Tweens.h"
#include "engine/text/Markup.h"
#include "progress/popup/row/CountUp.h"

namespace Main {
namespace {

constexpr float TokenSeconds = 0.3F;
constexpr float BadgeSeconds = 0.5F;
constexpr float StmScale = 1.2F;
constexpr float ResizedColumnScale = 0.8F;

/// The number that a text shows, with or without group separators; 0 when it shows none.
int ShownNumber(std::string text) {
    // "1,250" becomes "1250"; with the comma left in, from_chars would stop there and give 1.
    std::erase_if(text, [](char c) { return c != '-' && (c < '0' || c > '9'); });
    int number = 0;
    // On failure from_chars leaves the number untouched, so digits too large for an int also give
    // 0.
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

}  // namespace

void ScoreToken::SetScore(ESuit /*suit*/, int points, int posIndex) const {
    score->SetText(std::to_string(points));
    Owner().SetLocalPosition({posDelta * static_cast<float>(posIndex), 0, 0});
}

void ResultItem::OnAwake() {
    // A column at x 205 in a row 820 wide gets the share 0.25. The list of columns must be
    // complete by now, since ResetWidth uses one index for both vectors.
    totalWidth = Owner().Size().x;
    for (const auto& column : percentTrans) posPercents.push_back(column->AnchoredPosition().x / totalWidth);
}

void ResultItem::SetPlayer(std::string_view playerName, Sprite headSprite, int preTotalPenalty, bool isPlayer) const {
    unitName->SetText(Literal(playerName));
    head->SetSprite(headSprite);
    score->SetText(std::to_string(preTotalPenalty));
    self->SetActive(isPlayer);
}

void ResultItem::SetRank(int rank) const {
    orderText->SetText(std::to_string(rank));
}

Tween ResultItem::ShowRoundPenalty(bool isSTM, int heartPenalty, int spadePenalty, int curTotalPenalty) const {
    // The interval covers the pop-ups, which are inserted at 0, so the count starts after 0.3
    // seconds even when no token applies.
    const auto show = Tweens::NewSequence(this).AppendInterval(TokenSeconds);
    const auto popUp = [&show](const ScoreToken& token, bool applies, float scale) {
        token.Owner().SetActive(applies);
        if (applies) show.Insert(0, Tweens::Scale(token.Owner(), scale, TokenSeconds));
    };
    popUp(*heartToken, !isSTM && heartPenalty != 0, 1);
    popUp(*spadeToken, !isSTM && spadePenalty != 0, 1);
    popUp(*stmToken, isSTM, StmScale);
    if (isSTM) stmToken->SetScore(ESuit::Empty, 0, 0);
    return show.Append(CountUp(*score, ShownNumber(score->GetText()), curTotalPenalty));
}

Tween ResultItem::ShowRankScore(int points, int ratio) const {
    auto show = Tweens::NewSequence(this);
    // The tokens shrink together, shown or not, which frees their place before the appended badge
    // grows.
    for (const auto& token : {heartToken, spadeToken, stmToken}) {
        show.Insert(0, Tweens::Scale(token->Owner(), 0, BadgeSeconds));
    }
    if (points == 0) return show;
    // This activates the badge at once, but the template left its scale at 0, so it is seen only
    // when the next tween grows it.
    ShowBadge(points, ratio);
    return show.Append(Tweens::Scale(GetRankScore(), 1, BadgeSeconds));
}

Tween ResultItem::ResetWidth(float targetWidth, float duration) const {
    return Tweens::Progress(this, duration, [this, targetWidth](float p) {
        // A run starts from the width recorded on awake, not the present one. From 820 to 410, a
        // progress of 0.5 gives 615, and a column with the share 0.25 stands at 153.75.
        const float width = Lerp(totalWidth, targetWidth, p);
        Owner().SetSize({width, Owner().Size().y});
        for (std::size_t i = 0; i < percentTrans.size(); ++i) {
            SceneObject& column = *percentTrans[i];
            column.SetAnchoredPosition({width * posPercents[i], column.AnchoredPosition().y});
            column.SetLocalScale(Lerp(1.F, ResizedColumnScale, p));
        }
    });
}

}  // namespace Main

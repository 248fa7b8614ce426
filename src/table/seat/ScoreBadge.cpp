/*
 * Shows a seat's points, either at once or by counting, and tosses off a label for points gained.
 * Both ways end in Show, which also records the number, so that a later count can start from what
 * is on the badge.
 */
#include "table/seat/ScoreBadge.h"

#include "SimpleFramework/common/SceneObjectPool.h"
#include "engine/ui/Text.h"
#include "table/middle/TableTweenIds.h"
#include "table/seat/ScorePlus.h"

namespace Main {

void ScoreBadge::UpdateUnitScore(int score, bool isDirect) {
    constexpr float CountTime = 0.3F;
    if (isDirect) {
        // A count still running would overwrite the new number on its next step.
        Tweens::Kill(CountId());
        Show(score);
    } else {
        UpdateUnitScoreTween(score, CountTime).SetUnscaled();
    }
}

Tween ScoreBadge::UpdateUnitScoreTween(int score, float duration, std::optional<int> preScore) {
    Tweens::Kill(CountId());
    // The start is read now, not when the tween begins, so a caller that schedules counts ahead
    // has to pass preScore.
    const auto count = [this, from = static_cast<float>(preScore.value_or(shown)), score](float t) {
        // The cast drops the fraction: from 20 to 25, t = 0.5 gives 22.5 and shows 22.
        Show(static_cast<int>(Lerp(from, static_cast<float>(score), t)));
    };
    return Tweens::Progress(this, duration, count).SetId(CountId());
}

void ScoreBadge::PlusUnitScore(int score) const {
    SceneObject& label = SceneObjectPool::Instance().Spawn(Template::Find("ScorePlus"));
    label.SetParent(&Owner(), EKeep::Local);
    label.SetLocalScale(1);
    // Comes after SetParent, because ShowPlus measures the room on the screen from the label's
    // parent.
    label.Get<ScorePlus>()->ShowPlus(score);
}

void ScoreBadge::Reset() {
    UpdateUnitScore(0, true);
    for (ScorePlus* label : Owner().GetAllInChildren<ScorePlus>()) label->Dismiss();
}

void ScoreBadge::Show(int score) {
    shown = score;
    text.SetText(std::to_string(score));
}

std::string ScoreBadge::CountId() const {
    return TableTweenIds::Of(EAnimationGroup::Battle::Battle_ChangeUnitScore, unit);
}

}  // namespace Main

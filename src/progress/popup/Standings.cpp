/*
 * Fills the four rows for a round and animates them to a new ranking. Show ties each seat to a row
 * by rank and records it in `items`; ChangeTo and ItemOf rely on that and so must come after it.
 */
#include "progress/popup/Standings.h"

#include "SimpleFramework/util/SortUtils.h"
#include "engine/animation/Tweens.h"
#include "engine/core/Architecture.h"
#include "progress/popup/row/RoundOverItem.h"
#include "rules/unit/IUnitSystem.h"

namespace Main {

void Standings::Show(const UnitScore& roundScore, const UnitScore& totals) {
    const auto* units = GetSystem<IUnitSystem>();
    // Indexed by seat, giving the row: totals of 50, 0, 120 and 30 yield 2, 0, 3, 1, so seat 1 is
    // on top.
    const auto rowOf = SortUtils::SortRankByValue(totals.score);
    for (const EUnit unit : UnitExt::All) {
        const int seat = UnitExt::Index(unit);
        items[seat] = rows[rowOf[seat]];
        items[seat]->avatar->SetSprite(units->GetUnitAvatar(unit));
        items[seat]->SetPlayer(unit, units->GetUnitName(unit), roundScore.score[seat], totals.score[seat]);
    }
    // Where rows cross, the human's stays in sight.
    ItemOf(UnitExt::Human).Owner().SetSiblingIndex(UnitExt::Count - 1);
}

Tween Standings::ChangeTo(const UnitScore& totals) {
    constexpr float SlideStart = 0.3F;
    constexpr float SlideSeconds = 0.5F;
    const auto rowOf = SortUtils::SortRankByValue(totals.score);
    auto change = Tweens::NewSequence(this);
    for (int seat = 0; seat < UnitExt::Count; ++seat) {
        // The target is read from the row that stands at that rank, so the rows must still be in
        // their built places when the sequence is made.
        const Vec2 place = rows[rowOf[seat]]->Owner().AnchoredPosition();
        // The counts start at 0 and the slides run from 0.3 to 0.8 seconds. Each seat keeps its
        // row object, which moves with it.
        change.Insert(0, items[seat]->ShowRoundPenalty(totals.score[seat]))
            .Insert(SlideStart, Tweens::AnchorMove(items[seat]->Owner(), place, SlideSeconds));
    }
    return change;
}

RoundOverItem& Standings::ItemOf(EUnit unit) const {
    return *items.at(UnitExt::Index(unit));
}

}  // namespace Main

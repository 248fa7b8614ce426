/*
 * Builds one sequence per pass, with the cards' moves inserted at time 0 so that they travel
 * together. The path is the same for a hand and the waiting row: take the cards in order, ask the
 * arrangement for places, lift each view into its pile, set its sibling index and add its move.
 * Cards and places are matched by index, so both lists must keep the same order.
 */
#include "table/middle/CardSorting.h"

#include <algorithm>

#include "engine/core/Architecture.h"
#include "engine/core/Delay.h"
#include "rules/definition/GameUtils.h"
#include "rules/pile/IPileSystem.h"
#include "table/arrange/ICardArrangeUtility.h"
#include "table/middle/CardMoves.h"
#include "table/middle/HandScroll.h"
#include "table/middle/Table.h"
#include "table/middle/TableTweenIds.h"

namespace Main {

using enum EAnimationGroup::Battle;

CardList CardSorting::SortedHand(EUnit unit) {
    CardList cards = GetSystem<IPileSystem>()->GetPlayerCards(unit);
    std::ranges::sort(cards, GameUtils::HandSorter());
    return cards;
}

Task<> CardSorting::SortHandCards(EUnit unit, CardPlayableInfo playableInfo, HandLayout layout) {
    const Sequence pass = SortHandCardsTween(unit, playableInfo, layout);
    if (layout.duration == 0) pass.Complete();  // Also while a popup has stopped the clock.
    co_await pass;
    co_await Delay(100ms);
}

Sequence CardSorting::SortHandCardsTween(EUnit unit, const CardPlayableInfo& playableInfo, const HandLayout& layout) {
    SceneObject& pile = *table.SeatOf(unit).handPile;
    Tweens::Kill(TableTweenIds::Of(Battle_ResetHandRotate));
    const Sequence pass = TableTweenIds::Restart(TableTweenIds::Of(Battle_SortHand_Unit, unit), *this);

    CardList cards = SortedHand(unit);
    // Dropped before the places are computed, so a hand of 7 gets 6 places and closes up. With
    // `exclude` alone the card keeps its index and place among 7, and the loop below only skips
    // its move.
    if (layout.exclude && layout.excludePlayable) std::erase(cards, *layout.exclude);
    const auto places =
        GetUtility<ICardArrangeUtility>()->GetCardArrange(unit, cards, playableInfo, layout.isExpand, layout.rotToCard);

    const bool isHuman = unit == UnitExt::Human;
    // `front()` and `back()` below need at least one place, so an empty hand leaves the scroll as
    // it is.
    const bool resetParent = isHuman && layout.isResetHandRot && !places.empty();
    if (resetParent) {
        // Ahead of the cards, so that in each frame they are posed in a pile that has already turned.
        pass.Insert(0, handScroll.ResetHandRotateTween(places.front().rot.z, places.back().rot.z, layout.duration));
    }
    for (int i = 0; i < std::ssize(cards); ++i) {
        ViewCard& view = Table::LiftInto(pile, cards[i]);
        view.Owner().SetSiblingIndex(i);
        // An empty `exclude` equals no card, so then nothing is skipped.
        if (cards[i] == layout.exclude) continue;
        pass.Insert(0, isHuman ? CardMoves::PlayerHandMoveCard(view, places[i], layout.duration, resetParent)
                               : CardMoves::LocalMoveCard(view, places[i], false, layout.duration));
    }
    return pass;
}

Task<> CardSorting::SortWaitingCards(CardPlayableInfo playableInfo, float duration, bool waitingSort) {
    const Sequence pass = TableTweenIds::Restart(TableTweenIds::Of(Battle_SortWaiting), *this);
    const CardList cards = playableInfo.WaitingCards(waitingSort);
    const auto places = GetUtility<ICardArrangeUtility>()->GetWaitingArrange(playableInfo);
    for (int i = 0; i < std::ssize(cards); ++i)
        pass.Insert(0, AddSortWaitingCardTween(cards[i], places[i], i, duration));
    co_await pass;
}

Sequence CardSorting::AddSortWaitingCardTween(const Card& card, const CardTrans& place, int index,
                                              float duration) const {
    // Lifted first, because the place counts in the space of the card's parent.
    ViewCard& view = Table::LiftInto(*table.waitingPile, card);
    view.Owner().SetSiblingIndex(index);
    return CardMoves::LocalMoveCard(view, place, true, duration);
}

}  // namespace Main

/*
 * Orders cards for the hand and the table, and rebuilds a selection from what the round's
 * dispatcher allows. The hand order depends on a setting that is read anew on each call, so a
 * sorter kept by a caller does not follow a later change.
 */
#include "rules/definition/GameUtils.h"

#include <algorithm>

#include "engine/core/Architecture.h"
#include "progress/model/ISettingsInfo.h"
#include "rules/definition/PlayRecords.h"
#include "rules/definition/ThemeConfig.h"
#include "rules/pile/IPileSystem.h"
#include "rules/round/IRoundSystem.h"

namespace Main {

bool GameUtils::InvScoreSorter(const Card& a, const Card& b) {
    // Swaps the arguments instead of negating the result, so two equal cards still compare false
    // both ways, as std::sort requires.
    return InverseCompare<CardSorter>{ScoreSorter}(a, b);
}

CardSorter GameUtils::HandSorter() {
    return GetModel<ISettingsInfo>()->IsLeftHand().Get() ? LeftHandSorter : RightHandSorter;
}

void GameUtils::WaitingCardSorter(CardList& cards) {
    if (cards.empty() || !CardValueExt::IsDiscard(cards.front().Value)) return;
    // A copy, because the rotation puts another card at the front.
    const Card main = cards.front();
    std::ranges::rotate(cards, cards.begin() + 1);
    if (!CardValueExt::IsDoubleDiscard(main.Value)) return;
    // The range stops before the last element, which keeps the main card at the end.
    std::sort(cards.begin(), cards.end() - 1, [&](const Card& a, const Card& b) {
        // Cards of the main card's suit go last: for a Red `_DoubleDiscard_RO`, Orange cards, then
        // Red ones, then the main card.
        if ((a.Suit == main.Suit) != (b.Suit == main.Suit)) return b.Suit == main.Suit;
        return ScoreSorter(a, b);
    });
}

std::string GameUtils::ThemePropertyKey(EThemeGroup group, int theme) {
    return fmt::format("{}_{}", group, theme);
}

void GameUtils::UpdatePlayableInfo(CardPlayableInfo& info, EUnit unit) {
    GetSystem<IPileSystem>()->BackFollowToHand();
    const IRoundDispatcher& dispatcher = GetSystem<IRoundSystem>()->Going_Dispatcher();
    // The whole selection is replaced, so cards followed earlier are dropped and only Main carries
    // over.
    info = info.Main.IsNotNull()
               ? CardPlayableInfo::WithCompanions(info.Main, dispatcher.GetFollowable(unit, info.Main))
               : CardPlayableInfo{.Followable = dispatcher.GetValidCards(unit)};
}

}  // namespace Main

// Helpers that the rules and the table share.
#pragma once

#include "rules/definition/Card.h"

namespace Main {

enum class EThemeGroup;
struct CardPlayableInfo;

/// Sorts the other way round than the comparer that it holds.
template <class Comparer>
struct InverseCompare {
    Comparer comparer;

    template <class T>
    bool operator()(const T& x, const T& y) const {
        return comparer(y, x);
    }
};

namespace GameUtils {

bool InvScoreSorter(const Card& a, const Card& b);

inline constexpr CardSorter RightHandSorter = ScoreSorter;
inline constexpr CardSorter LeftHandSorter = InvScoreSorter;
/// The hand order that the left-hand setting asks for at this moment.
CardSorter HandSorter();

/// Puts staged or played cards, main card first, into the order in which they are shown: a discard-all card ends on
/// top of the cards that it takes with it.
void WaitingCardSorter(CardList& cards);

/// The key of an owned theme, such as "CardFront_0".
std::string ThemePropertyKey(EThemeGroup group, int theme);

/// Refreshes a selection after its main card has changed. The human's waiting row returns to the hand; the caller
/// stages the selection again.
void UpdatePlayableInfo(CardPlayableInfo& info, EUnit unit);

}  // namespace GameUtils
}  // namespace Main

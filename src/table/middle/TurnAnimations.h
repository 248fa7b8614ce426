// The cards of one turn: drawn into a hand, offered to the human, and played onto the discard pile.
#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"
#include "rules/definition/PlayRecords.h"
#include "table/middle/HandLayout.h"

namespace Main {

class CardSorting;
class Table;

class TurnAnimations final : public Component {
public:
    TurnAnimations(Table& table, CardSorting& sorting) : table(table), sorting(sorting) {}

    Task<> DrawToHand(DrawCardInfo drawCardInfo, EUnit unit, bool drawToWaiting);

    Task<> HintPlayableCards(CardPlayableInfo playable, HandLayout layout);
    void LitAllPlayerCards();
    bool CardPlayable(const Card& card) const { return Contains(playableCards, card); }

    Task<> PlayCard(CardPlayInfo playInfo, EUnit unit, Card preCard);

private:
    Task<> PlayerPlayCard(CardList played);
    Task<> AIPlayCard(CardPlayInfo playInfo, EUnit unit);
    Sequence BeginPlay(EUnit unit);
    /// Waits for the play, and for the rest of the hand to close up.
    Task<> FinishPlay(Sequence play, EUnit unit);
    Sequence FlyToDiscard(const Card& card) const;
    /// Leaves only the card to follow in sight.
    static void ClearDiscardCards(const CardList& played, const Card& toFollow, const Card& preCard);

    Table& table;
    CardSorting& sorting;
    CardList playableCards;
};

}  // namespace Main

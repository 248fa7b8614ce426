// Moves cards between the piles, and answers questions about them.
#pragma once

#include "rules/definition/GameEnv.h"
#include "rules/definition/PlayRecords.h"

namespace Main {

class IPileSystem {
public:
    virtual ~IPileSystem() = default;

    /// Puts a card on top of the draw pile.
    virtual void AddDraw(const Card& card) = 0;
    virtual DiscardInfo LastDiscardInfo() const = 0;
    /// A seat's hand, Red to Black, without the waiting row; nothing for what is no seat.
    virtual CardList GetPlayerCards(EUnit unit) const = 0;
    virtual CardList GetWaitingCards() const = 0;
    /// Without the waiting row; 0 for what is no seat.
    virtual int GetPlayerCardNum(EUnit unit) const = 0;

    /// Makes the waiting row hold the selection's main card and `Followed`, trading cards with the human's hand.
    virtual void UpdatePlayerPile(const CardPlayableInfo& selection) = 0;
    /// Returns the waiting row to the human's hand.
    virtual void BackFollowToHand() = 0;

    virtual void ShuffleDraw() = 0;
    /// Deals every hand, seat 0 first whoever deals, and gives the cards in the order dealt.
    virtual CardList Deal() = 0;
    /// Takes the top card out of the draw pile, or with `forceNum` the first number card. Throws when there is none.
    virtual Card FlipOne(bool forceNum) = 0;
    /// Empties every pile and lays the deck of the current rules out as the draw pile, its last card on top.
    virtual void RoundOverClear() = 0;

    virtual bool IsUnitHasCard(EUnit unit, int cardId) const = 0;
    /// The cards under the top discard, in deck order. `preDrawCards` are those of the draw under way.
    virtual CardList ReshuffleableCards(const CardList& preDrawCards) const = 0;

    /// Empties every pile.
    virtual void Clear() = 0;
};

class IShuffleSystem {
public:
    virtual ~IShuffleSystem() = default;
    virtual void Shuffle(CardList& cards) = 0;
};

class IHandSystem {
public:
    virtual ~IHandSystem() = default;
};

}  // namespace Main

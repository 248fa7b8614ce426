// The piles system, and the two small systems beside it. Every pile lives in the pile model.
#pragma once

#include "engine/core/Architecture.h"
#include "rules/pile/IPileSystem.h"

namespace Main {

// Declares the system that moves cards between piles, with shuffling behind an interface of its
// own so that the two can vary separately. The piles system finds its partners at initialisation
// and works through their interfaces.
class IPileInfo;
class IRoundSystem;

class PileSystemImpl final : public System, public IPileSystem {
public:
    void AddDraw(const Card& card) override;
    DiscardInfo LastDiscardInfo() const override;
    CardList GetPlayerCards(EUnit unit) const override;
    CardList GetWaitingCards() const override;
    int GetPlayerCardNum(EUnit unit) const override;
    void UpdatePlayerPile(const CardPlayableInfo& selection) override;
    void BackFollowToHand() override;
    void ShuffleDraw() override;
    CardList Deal() override;
    Card FlipOne(bool forceNum) override;
    void RoundOverClear() override;
    bool IsUnitHasCard(EUnit unit, int cardId) const override;
    CardList ReshuffleableCards(const CardList& preDrawCards) const override;
    void Clear() override;

private:
    void OnInit() override;

    // Filled in `OnInit` and used without a null check, so no other method may run before it.
    IPileInfo* pileInfo = nullptr;
    IShuffleSystem* shuffleSystem = nullptr;
    IRoundSystem* roundSystem = nullptr;
};

// Reorders the caller's list in place.
class RandomShuffleStrategySystemImpl final : public System, public IShuffleSystem {
public:
    void Shuffle(CardList& cards) override;
};

// Adds nothing to `IHandSystem`; it gives that interface a concrete class.
class HandSystemImpl final : public System, public IHandSystem {};

}  // namespace Main

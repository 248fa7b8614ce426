/*
 * Moves cards between the draw pile, the hands and the waiting row, keeping no copy of its own:
 * each method works straight on the pile model. The round system supplies the full deck, and the
 * shuffle system decides its order. `Deal` and `FlipOne` take from the draw pile, so it must be
 * filled first, as `RoundOverClear` does.
 */
#include "rules/pile/PileSystemImpl.h"

#include "SimpleFramework/util/RandomUtils.h"
#include "rules/definition/Deck.h"
#include "rules/pile/IPileInfo.h"
#include "rules/round/IRoundSystem.h"

namespace Main {

void PileSystemImpl::OnInit() {
    pileInfo = GetModel<IPileInfo>();
    shuffleSystem = GetSystem<IShuffleSystem>();
    roundSystem = GetSystem<IRoundSystem>();
}

void PileSystemImpl::AddDraw(const Card& card) {
    pileInfo->DrawPile()->Push(card);
}

DiscardInfo PileSystemImpl::LastDiscardInfo() const {
    return pileInfo->DiscardPile().Get();
}

CardList PileSystemImpl::GetPlayerCards(EUnit unit) const {
    return UnitExt::IsSeat(unit) ? pileInfo->Hand(unit).ToList() : CardList();
}

CardList PileSystemImpl::GetWaitingCards() const {
    return pileInfo->WaitingPile()->ToList();
}

int PileSystemImpl::GetPlayerCardNum(EUnit unit) const {
    return UnitExt::IsSeat(unit) ? pileInfo->Hand(unit).GetCount() : 0;
}

// Moves only the difference between the old row and the new one. With A and B waiting and B and C
// staged, A returns to the hand, C leaves it, B is untouched, and the row becomes B, C.
void PileSystemImpl::UpdatePlayerPile(const CardPlayableInfo& selection) {
    const CardList waiting = GetWaitingCards();
    const CardList staged = selection.WaitingCards(false);
    CardsGroup& hand = pileInfo->Hand(UnitExt::Human);
    for (const Card& card : waiting) {
        if (!Contains(staged, card)) hand.AddCard(card);
    }
    for (const Card& card : staged) {
        if (!Contains(waiting, card)) hand.RemoveCard(card);
    }
    pileInfo->WaitingPile()->Clear();
    pileInfo->WaitingPile()->AddRange(staged);
}

void PileSystemImpl::BackFollowToHand() {
    for (const Card& card : GetWaitingCards()) pileInfo->Hand(UnitExt::Human).AddCard(card);
    pileInfo->WaitingPile()->Clear();
}

void PileSystemImpl::ShuffleDraw() {
    CardList cards = pileInfo->DrawPile()->PopToArray();
    shuffleSystem->Shuffle(cards);
    // Pushing from the last element leaves the first card of the list on top.
    pileInfo->DrawPile()->PushFromLast(cards);
}

CardList PileSystemImpl::Deal() {
    CardList dealt;
    // One card per seat in each pass, in `UnitExt::All` order. `PileStacking::StackDeal` counts on
    // this when it puts the human's cards `UnitExt::Count` apart, so both must change together.
    for (int pass = 0; pass < DealtHandSize; ++pass) {
        for (const EUnit unit : UnitExt::All) {
            dealt.push_back(pileInfo->DrawPile()->Pop());
            pileInfo->Hand(unit).AddCard(dealt.back());
        }
    }
    return dealt;
}

// With `forceNum`, a pile of wild, 5, 3 gives the 5 and keeps wild, 3 in that order. The card is
// then in no pile until the caller places it.
Card PileSystemImpl::FlipOne(bool forceNum) {
    CardList cards = pileInfo->DrawPile()->ToArray();
    const auto first =
        std::ranges::find_if(cards, [&](const Card& card) { return !forceNum || CardValueExt::IsNumCard(card.Value); });
    // Thrown before the pile is touched, so a failure leaves it as it was.
    if (first == cards.end()) throw std::logic_error("the draw pile holds no card to turn up");
    // Copied out first, because the erase invalidates `first`.
    const Card flipped = *first;
    cards.erase(first);
    pileInfo->DrawPile()->Clear();
    pileInfo->DrawPile()->PushFromLast(cards);
    return flipped;
}

void PileSystemImpl::RoundOverClear() {
    // Without this, the full deck would land on top of cards still in the piles.
    pileInfo->Clear();
    pileInfo->DrawPile()->PushFromFirst(roundSystem->Main().AllRoundCards());
}

bool PileSystemImpl::IsUnitHasCard(EUnit unit, int cardId) const {
    return UnitExt::IsSeat(unit) && pileInfo->Hand(unit).HasCard(cardId);
}

// The discard pile keeps only its top card, so the buried ones are found by subtraction from the
// whole deck. `preDrawCards` covers cards already drawn but not yet in a pile, which would
// otherwise come up twice.
CardList PileSystemImpl::ReshuffleableCards(const CardList& preDrawCards) const {
    const CardList placed = pileInfo->PlacedCards();
    CardList cards = roundSystem->Main().AllRoundCards();
    std::erase_if(cards, [&](const Card& card) { return Contains(placed, card) || Contains(preDrawCards, card); });
    return cards;
}

void PileSystemImpl::Clear() {
    pileInfo->Clear();
}

void RandomShuffleStrategySystemImpl::Shuffle(CardList& cards) {
    RandomUtils::Shuffle(cards);
}

}  // namespace Main

/*
 * Registers the piles for storage, each with a predicate for what counts as sound contents, and
 * empties them all on request.
 */
#include "rules/pile/PileInfoImpl.h"

#include "rules/definition/Deck.h"

namespace Main {
namespace {

bool HoldsRealCards(const BindableSequence<Card>& pile) {
    return std::ranges::all_of(pile, IsRealCard);
}

// A card filed under a suit other than its own makes the hand unsound; an empty hand passes.
bool IsSoundHand(const CardsGroup& hand) {
    return std::ranges::all_of(SuitExt::All, [&](ESuit suit) {
        return std::ranges::all_of(hand.Cards(suit),
                                   [&](const Card& card) { return card.Suit == suit && IsRealCard(card); });
    });
}

bool IsSoundDiscard(const DiscardInfo& top) {
    // No top card is acceptable, but the unit and the environment are checked even then.
    return (top.card == Card::None || IsRealCard(top.card)) && IsEnumMember(top.discardUnit) && top.preEnv.IsSound();
}

}  // namespace

void PileInfoImpl::OnInit() {
    BaseModel::OnInit();
    // The discard pile is not required here; it is registered below with a default instead.
    for (const auto* pile : {"DrawPile", "PlayerPile", "WaitingPile"}) Require(pile);
    Persist(drawPile, "DrawPile", HoldsRealCards);
    Persist(playerPile, "PlayerPile", [](const auto& hands) { return std::ranges::all_of(hands, IsSoundHand); });
    Persist(waitingPile, "WaitingPile", HoldsRealCards);
    Persist(discardPile, "DiscardPile", DiscardInfo::None, IsSoundDiscard);
}

void PileInfoImpl::Clear() {
    drawPile->Clear();
    discardPile.Set(DiscardInfo::None);
    for (const EUnit unit : UnitExt::All) Hand(unit).Clear(true);
    waitingPile->Clear();
}

}  // namespace Main

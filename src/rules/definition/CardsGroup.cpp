/*
 * Holds a hand as one list per suit, indexed by SuitExt::Index, and answers questions about it by
 * filtering those lists. Adding or removing a card changes its list, sorts it and then notifies,
 * so listeners see the hand in order. Results of type CardList are copies, while Cards gives a
 * view of the live list.
 */
#include "rules/definition/CardsGroup.h"

#include <algorithm>

#include "common/BindableJson.h"
#include "rules/definition/GameUtils.h"

namespace Main {

void CardsGroup::Clear(bool notifyChange) {
    for (CardList& cards : groupCards) cards.clear();
    if (notifyChange) ValueChanged();
}

void CardsGroup::AddCard(const Card& card) {
    if (!SuitExt::IsCardSuit(card.Suit)) return;
    groupCards[SuitExt::Index(card.Suit)].push_back(card);
    Sort(card.Suit);
    ValueChanged();
}

// Equality includes the copy number, so another copy of the same face stays in the hand.
void CardsGroup::RemoveCard(const Card& card) {
    if (!SuitExt::IsCardSuit(card.Suit)) return;
    CardList& cards = groupCards[SuitExt::Index(card.Suit)];
    if (const auto found = std::ranges::find(cards, card); found != cards.end()) cards.erase(found);
    Sort(card.Suit);
    ValueChanged();
}

void CardsGroup::Sort(ESuit suit) {
    if (SuitExt::IsCardSuit(suit)) std::ranges::sort(groupCards[SuitExt::Index(suit)], GameUtils::HandSorter());
}

// The id itself holds the suit, so only that suit's list is searched.
bool CardsGroup::HasCard(int cardId) const {
    const Card card = Card::Parse(cardId);
    return Contains(Cards(card.Suit), card);
}

// The view points into the live list, so adding, removing or loading cards can invalidate it. Take
// a copy with ToList before changing the hand in a loop.
std::span<const Card> CardsGroup::Cards(ESuit suit) const {
    if (!SuitExt::IsCardSuit(suit)) return {};
    return groupCards[SuitExt::Index(suit)];
}

CardList CardsGroup::ToList() const {
    return Where([](const Card&) { return true; });
}

CardList CardsGroup::ToList(ESuit suit) const {
    const auto cards = Cards(suit);
    return {cards.begin(), cards.end()};
}

CardList CardsGroup::ToList(ESuit suit, const std::function<bool(const Card&)>& condition) const {
    return Where([&](const Card& card) { return card.Suit == suit && condition(card); });
}

CardList CardsGroup::Where(const std::function<bool(const Card&)>& condition) const {
    CardList found;
    for (const CardList& cards : groupCards)
        std::ranges::copy_if(cards, std::back_inserter(found), std::ref(condition));
    return found;
}

int CardsGroup::GetCount() const {
    int count = 0;
    for (const ESuit suit : SuitExt::All) count += GetCount(suit);
    return count;
}

bool CardsGroup::HasValid(const Card& leader) const {
    return !GetValid(leader).empty();
}

CardList CardsGroup::GetValid(const Card& leader) const {
    return Where([&](const Card& card) { return card.Follows(leader); });
}

// On a _Plus2, both _Plus2 and _Plus4 cards pass; on a _Plus4, only another _Plus4 does.
CardList CardsGroup::GetPlusCumulable(const Card& leader) const {
    if (!CardValueExt::IsPlusCard(leader.Value)) return {};
    return Where([&](const Card& card) { return card.Value == leader.Value || card.Value == ECardValue::_Plus4; });
}

CardList CardsGroup::GetPunch() const {
    return Where([](const Card& card) { return card.Value == ECardValue::_Punch; });
}

std::array<ESuit, SuitExt::ColorSuit.size()> CardsGroup::GetMaxCountSuitSort() const {
    auto colors = SuitExt::ColorSuit;
    // The negated count puts the fullest suit first, and the suit itself settles ties: 2 Red, 4
    // Orange, 2 Green and 0 Blue give Orange, Red, Green, Blue.
    std::ranges::sort(colors, {}, [this](ESuit suit) { return std::pair(-GetCount(suit), suit); });
    return colors;
}

std::string CardsGroup::S() const {
    return BindableJson::ToText(groupCards);
}

void CardsGroup::D(std::string_view text) {
    Clear(false);
    if (text.empty()) return;
    // Lists are matched to suits by position and kept in their stored order, without sorting or
    // notifying. Suits beyond the last list stay empty, and a list too many makes at() throw.
    for (std::size_t suit = 0; CardList & cards : BindableJson::ReadArray<CardList>(BindableJson::Parse(text))) {
        groupCards.at(suit++) = std::move(cards);
    }
}

std::string CardsGroup::ToString() const {
    std::string text;
    for (const CardList& cards : groupCards) {
        for (const Card& card : cards) text += card.KeyShort() + ',';
        text += '\n';
    }
    // Each suit adds a newline even when it has no cards, so there is always one to remove.
    text.pop_back();
    return text;
}

}  // namespace Main

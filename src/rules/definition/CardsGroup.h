// One seat's hand.
#pragma once

#include "common/ICanBindable.h"
#include "rules/definition/Card.h"

namespace Main {

/// Keeps each suit's cards in a list of their own, which every addition and removal sorts by the hand order.
class CardsGroup final : public BaseInternalChangeProperty<CardsGroup> {
public:
    void Clear(bool notifyChange);
    /// Ignores a card that has no suit.
    void AddCard(const Card& card);
    /// Notifies also when the card was not there.
    void RemoveCard(const Card& card);
    void Sort(ESuit suit);

    bool HasCard(int cardId) const;
    /// A suit's cards, without copying them; none for what is no suit.
    std::span<const Card> Cards(ESuit suit) const;
    /// Red to Black.
    CardList ToList() const;
    CardList ToList(ESuit suit) const;
    CardList ToList(ESuit suit, const std::function<bool(const Card&)>& condition) const;
    /// The cards that pass, Red to Black.
    CardList Where(const std::function<bool(const Card&)>& condition) const;
    int GetCount(ESuit suit) const { return static_cast<int>(Cards(suit).size()); }
    int GetCount() const;

    bool HasValid(const Card& leader) const;
    /// The cards that follow `leader` by colour or by value.
    CardList GetValid(const Card& leader) const;
    /// The plus cards that may be stacked on `leader`.
    CardList GetPlusCumulable(const Card& leader) const;
    CardList GetPunch() const;
    /// The four colours by their number of cards, most first.
    std::array<ESuit, SuitExt::ColorSuit.size()> GetMaxCountSuitSort() const;

    CardsGroup Clone() const { return *this; }
    /// Neither sorts nor notifies.
    static void Copy(const CardsGroup& from, CardsGroup& to) { to.groupCards = from.groupCards; }
    void SetValue(const CardsGroup& value) override { Copy(value, *this); }
    std::string S() const override;
    void D(std::string_view text) override;
    std::string ToString() const;

private:
    std::array<CardList, SuitExt::Count> groupCards;
};

}  // namespace Main

#include "rules/pile/PileStacking.h"

#include <algorithm>

#include "rules/definition/ArrayUtils.h"
#include "rules/definition/Deck.h"

namespace Main {
namespace {

using namespace CardValueExt;

constexpr std::size_t BasicSchemeCount = 9;
constexpr std::array<DealScheme, 15> AllDealSchemes{{
    // For the basic rules.
    {1, 2, 0, 0},
    {1, 3, 0, 0},
    {2, 2, 0, 0},
    {2, 3, 0, 0},
    {2, 4, 0, 0},
    {2, 2, 2, 0},
    {2, 2, 3, 0},
    {3, 2, 0, 0},
    {3, 3, 0, 0},
    // With a discard-all card in play.
    {1, 0, 0, 4},
    {1, 4, 0, 0},
    {2, 0, 0, 3},
    {2, 3, 0, 0},
    {3, 0, 0, 3},
    {3, 3, 0, 0},
}};

/// Picks the human's hand out of a pile.
struct HandPicker {
    CardList rest;
    CardList hand;

    void Take(CardList::iterator card) {
        hand.push_back(*card);
        rest.erase(card);
    }

    /// Takes the topmost card that `opens` a run, and then the topmost that each `joins` it, `count` in all at most.
    /// Gives the card that opened the run.
    Card TakeRun(int count, auto opens, auto joins) {
        Card first;
        for (int i = 0; i < count; ++i) {
            const auto found = std::ranges::find_if(
                rest, [&](const Card& card) { return first.IsNotNull() ? joins(first, card) : opens(card); });
            if (found == rest.end()) break;
            if (!first.IsNotNull()) first = *found;
            Take(found);
        }
        return first;
    }

    void TakeWilds(int count) {
        const auto isWild = [](const Card& card) { return IsWildCard(card.Value); };
        TakeRun(count, isWild, [&](const Card&, const Card& card) { return isWild(card); });
    }

    ECardValue TakeOneNumber(int count, ECardValue except) {
        const auto opens = [&](const Card& card) { return IsNumCard(card.Value) && card.Value != except; };
        return TakeRun(count, opens, [](const Card& first, const Card& card) { return card.Value == first.Value; })
            .Value;
    }

    void TakeDiscardAll(int count) {
        const auto goesWith = [](const Card& first, const Card& card) { return card.IsDiscardedWith(first); };
        TakeRun(count, [](const Card& card) { return IsDiscard(card.Value); }, goesWith);
    }

    void FillAtRandom() {
        while (hand.size() < DealtHandSize) Take(rest.begin() + Random::Range(0, static_cast<int>(rest.size())));
    }
};

void ShuffleAll(CardList& cards) {
    ArrayUtils::ShuffleArr(cards, 0, static_cast<int>(cards.size()) - 1);
}

using Kind = bool (*)(ECardValue);

Kind PickKind() {
    constexpr float functionBelow = 0.25F;
    constexpr float discardBelow = 0.75F;
    const float chance = Random::Value();
    if (chance < functionBelow) return IsFuncCard;
    return chance < discardBelow ? IsDiscard : IsWildCard;
}

/// Anything but a number. A single card is drawn in the hope of playing it at once, so it must also follow.
bool IsGood(const Card& card, int drawNum, const Card& leader) {
    return !IsNumCard(card.Value) && (drawNum > 1 || card.Follows(leader));
}

/// One good card for every four drawn or begun, and three at most.
int GoodCardsFor(int drawNum) {
    return std::min((drawNum + 3) / 4, 3);
}

}  // namespace

std::span<const DealScheme> PileStacking::DealSchemes(bool discardAll) {
    const std::span all(AllDealSchemes);
    return discardAll ? all.subspan(BasicSchemeCount) : all.first(BasicSchemeCount);
}

PileStacking::StackedDeal PileStacking::StackDeal(CardList pile, const DealScheme& scheme) {
    if (pile.size() < DealtHandSize * UnitExt::All.size()) throw std::logic_error("the pile is too small for a deal");
    HandPicker picker{.rest = std::move(pile)};
    picker.TakeWilds(scheme.WildNum);
    const ECardValue firstNumber = picker.TakeOneNumber(scheme.SamePointNumA, ECardValue::_None);
    picker.TakeOneNumber(scheme.SamePointNumB, firstNumber);
    picker.TakeDiscardAll(scheme.DiscardAllNum);
    picker.FillAtRandom();
    ShuffleAll(picker.hand);
    ShuffleAll(picker.rest);

    // The deal gives the human every fourth card from the top. The cards that stood there go to the bottom.
    CardList stacked = std::move(picker.rest);
    for (std::size_t position = 0; const Card& card : picker.hand) {
        stacked.push_back(std::exchange(stacked[position], card));
        position += UnitExt::Count;
    }
    return {std::move(stacked), std::move(picker.hand)};
}

bool PileStacking::CanArrangeDraw(const CardList& pile, int drawNum, const Card& leader) {
    return std::ranges::count_if(pile, [&](const Card& card) { return IsGood(card, drawNum, leader); }) >= drawNum;
}

PileStacking::ArrangedDraw PileStacking::ArrangeDraw(CardList pile, int drawNum, const Card& leader) {
    if (!CanArrangeDraw(pile, drawNum, leader)) throw std::logic_error("the pile holds too few good cards");

    const auto arranged = pile.begin() + GoodCardsFor(drawNum);
    for (auto slot = pile.begin(); slot != arranged;) {
        const Kind isOfKind = PickKind();
        const auto found = std::find_if(
            slot, pile.end(), [&](const Card& card) { return isOfKind(card.Value) && IsGood(card, drawNum, leader); });
        if (found != pile.end()) std::iter_swap(slot++, found);
    }
    const CardList good(pile.begin(), arranged);
    ArrayUtils::ShuffleArr(pile, 0, drawNum - 1);

    std::vector<int> positions;
    for (const Card& card : good) {
        positions.push_back(static_cast<int>(std::ranges::find(pile, card) - pile.begin()));
    }
    return {std::move(pile), std::move(positions)};
}

}  // namespace Main

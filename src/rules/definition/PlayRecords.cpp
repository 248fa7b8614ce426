/*
 * Builds and flattens the card records. A selection keeps its main card, the chosen cards and the
 * optional ones apart; WaitingCards joins the first two, and PlayableCards adds the third.
 * ToPlayInfo drops the optional cards, so whatever is to be played must be in Followed by then.
 */
#include "rules/definition/PlayRecords.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "rules/definition/GameUtils.h"

namespace Main {
namespace {

void Append(CardList& cards, const CardList& more) {
    cards.insert(cards.end(), more.begin(), more.end());
}

}  // namespace

CardPlayableInfo CardPlayableInfo::WithCompanions(const Card& main, CardList companions) {
    if (CardValueExt::IsDiscard(main.Value)) return {.Main = main, .Followed = std::move(companions)};
    return {.Main = main, .Followable = std::move(companions)};
}

int CardPlayableInfo::PlayableCount() const {
    return static_cast<int>(Followed.size() + Followable.size()) + (Main.IsNotNull() ? 1 : 0);
}

CardList CardPlayableInfo::PlayableCards() const {
    // Unsorted, so that the main card stays in front.
    CardList cards = WaitingCards(false);
    Append(cards, Followable);
    return cards;
}

CardList CardPlayableInfo::WaitingCards(bool waitingSort) const {
    CardList cards;
    if (Main.IsNotNull()) cards.push_back(Main);
    Append(cards, Followed);
    // Sorts the local copy, after the main card was put first, which is where the sorter looks for
    // it.
    if (waitingSort) GameUtils::WaitingCardSorter(cards);
    return cards;
}

CardPlayInfo CardPlayableInfo::ToPlayInfo() const {
    return {Main, Followed};
}

void CardPlayableInfo::AllFollowableToFollowed() {
    // With a main card and two followable cards, WaitingCards grows from one card to three, while
    // PlayableCount goes from 3 to 5 until Followable is cleared.
    Append(Followed, Followable);
}

Card CardPlayInfo::CardToFollow() const {
    // The last companion leads when the main card lets companions take effect; a discard-all card
    // or a Punch leads itself. The empty test comes first because back() needs an element.
    return Follow.empty() || !CardValueExt::IsFollowSkillAvailable(Main.Value) ? Main : Follow.back();
}

std::string CardPlayInfo::ToString() const {
    std::vector<std::string> follow;
    std::ranges::transform(Follow, std::back_inserter(follow), &Card::ToString);
    return fmt::format("Main: {}, Follow: [{}]", Main.ToString(), fmt::join(follow, ", "));
}

CardList DrawCardInfo::GetCards() const {
    CardList cards = BeforeReshuffle;
    Append(cards, AfterReshuffle);
    return cards;
}

}  // namespace Main

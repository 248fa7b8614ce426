/*
 * Turns what the human has staged into a hint. AskForHint checks the turn and reads the staged
 * cards, then HintDrawnCard handles a card just drawn and HintPlay a play from the hand; the
 * latter asks the AI and rebuilds the selection with SelectionOf. Both leave the cards to add in
 * PlayHint::cards, which is sorted last.
 */
#include "table/form/PlayHint.h"

#include <algorithm>

#include "engine/core/Architecture.h"
#include "rules/ai/IAISystem.h"
#include "rules/definition/GameUtils.h"
#include "rules/pile/IPileSystem.h"
#include "rules/round/IRoundSystem.h"
#include "rules/round/PassLimit.h"

namespace Main {
namespace {

using UnitExt::Human;

constexpr std::size_t MostPassFollowers = MaxPassCards - 1;

CardPlayInfo Suggest(const Card& main, CardPlayInfo& turnSuggestion) {
    auto& ai = *GetSystem<IAISystem>();
    // A staged card makes the answer depend on it, so the turn's kept play is neither read nor
    // filled.
    if (main.IsNotNull()) return ai.DecidePlayerHint(Human, {main, {}});
    if (turnSuggestion == CardPlayInfo::Empty) turnSuggestion = ai.DecideToPlay(Human);
    return turnSuggestion;
}

/// The selection that has exactly these cards staged.
CardPlayableInfo SelectionOf(const CardList& staged) {
    CardPlayableInfo selection{.Main = staged.empty() ? Card::None : staged.front()};
    GameUtils::UpdatePlayableInfo(selection, Human);
    // With an ordinary main card, staged A, B, C give A as Main, B and C in Followed, and none of
    // the three in Followable.
    for (const Card& card : staged) {
        std::erase(selection.Followable, card);
        // The cards that a discard-all card takes with it are among the followed already.
        if (card != selection.Main && !CardValueExt::IsDiscard(selection.Main.Value))
            selection.Followed.push_back(card);
    }
    return selection;
}

PlayHint HintPlay(const CardList& staged, CardPlayInfo& turnSuggestion) {
    auto& piles = *GetSystem<IPileSystem>();
    piles.BackFollowToHand();  // The suggestion is made from the whole hand.
    const CardPlayInfo suggestion = Suggest(staged.empty() ? Card::None : staged.front(), turnSuggestion);
    PlayHint hint{SelectionOf(staged), suggestion.PlayedCards()};
    // Makes up for the return to the hand above: the piles get the rebuilt selection, with the
    // staged cards in it.
    piles.UpdatePlayerPile(hint.selection);
    // With A staged and A, B suggested, only B is left to add; null cards are dropped.
    std::erase_if(hint.cards, [&](const Card& card) { return !card.IsNotNull() || Contains(staged, card); });
    return hint;
}

PlayHint HintDrawnCard(const CardList& staged) {
    if (staged.empty()) return {};
    const Card drawn = staged.front();
    CardList followers = GetSystem<IRoundSystem>()->Going_Dispatcher().GetFollowable(Human, drawn);
    if (CardValueExt::IsDiscard(drawn.Value)) return {.selection = {.Main = drawn, .Followed = followers}};
    // The drawn card itself takes one place of the pass limit; min keeps resize from padding a
    // shorter list.
    if (drawn.Value == ECardValue::_Pass) followers.resize(std::min(followers.size(), MostPassFollowers));
    return {.selection = {.Main = drawn, .Followable = followers}, .cards = followers};
}

}  // namespace

std::optional<PlayHint> AskForHint(CardPlayInfo& turnSuggestion) {
    const auto& round = GetSystem<IRoundSystem>()->Main();
    const ERoundState state = round.GetState();
    // The human is also the current seat as the dealer and while cards are in flight, with nothing to choose.
    const bool isChoosing = state == ERoundState::Dispatcher || state == ERoundState::DrawPlay;
    if (round.CurrentUnit() != Human || !isChoosing) return std::nullopt;

    const CardList staged = GetSystem<IPileSystem>()->GetWaitingCards();
    PlayHint hint = state == ERoundState::DrawPlay ? HintDrawnCard(staged) : HintPlay(staged, turnSuggestion);
    std::ranges::sort(hint.cards, GameUtils::HandSorter());
    return hint;
}

}  // namespace Main

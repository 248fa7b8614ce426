/*
 * Builds a play from a main card and the companions that go with it, and shows it in the waiting
 * row and the hand. Begin must come first, since the other steps work on the battle it stores.
 * Choosing a main card works out the lists anew, and toggling a companion moves it between
 * Followable and Followed. Neither updates the table, so the caller follows a change with Stage
 * and LayOut. Commit passes the finished play on through the battle context, while Abandon gives
 * the cards back; both leave the selection empty.
 */
#include "battle/state/HandSelection.h"

#include "battle/BattleController.h"
#include "battle/input/IInteractionSystem.h"
#include "rules/definition/GameUtils.h"
#include "rules/round/PassLimit.h"
#include "table/card/ICardSystem.h"
#include "table/card/ViewCard.h"
#include "table/middle/BattleMiddleUIForm.h"

namespace Main {
namespace {

constexpr float LayOutSeconds = 0.5F;
constexpr float DragLayOutSeconds = 0.2F;

void MoveCard(Card card, CardList& from, CardList& to) {
    // The card is added only if it was really removed, so a repeated or mistaken move cannot
    // duplicate it.
    if (std::erase(from, card) > 0) to.push_back(card);
}

}  // namespace

void HandSelection::Begin(BattleController& owner) {
    battle = &owner;
    playerPlayableInfo.Clear();
}

void HandSelection::ChooseMain(const Card& main) {
    // The main card must be set first, as the lists are worked out from it.
    playerPlayableInfo.Main = main;
    GameUtils::UpdatePlayableInfo(playerPlayableInfo, battle->Round().CurrentUnit());
}

bool HandSelection::ToggleCompanion(const Card& card) {
    if (Contains(playerPlayableInfo.Followed, card)) return CheckWaitingFollowBackable(card);
    if (!Contains(playerPlayableInfo.Followable, card) || CheckPlayablePassCountEnough()) {
        if (auto* view = battle->cardSystem->GetCard(card.Id())) view->CardShake();
        return false;
    }
    MoveCard(card, playerPlayableInfo.Followable, playerPlayableInfo.Followed);
    return true;
}

bool HandSelection::CheckWaitingFollowBackable(const Card& card) {
    if (CardValueExt::IsDiscard(playerPlayableInfo.Main.Value)) return false;
    MoveCard(card, playerPlayableInfo.Followed, playerPlayableInfo.Followable);
    // This is also true for a card that was not among the companions; nothing has moved then, and
    // the caller merely refreshes the table.
    return true;
}

// PlayCount includes the main card, so a limit of 3 would be reached with two companions.
bool HandSelection::CheckPlayablePassCountEnough() const {
    return playerPlayableInfo.Main.Value == ECardValue::_Pass &&
           playerPlayableInfo.ToPlayInfo().PlayCount() >= MaxPassCards;
}

void HandSelection::Stage() const {
    battle->pileSystem->UpdatePlayerPile(playerPlayableInfo);
    battle->ShowHandScore();
}

Task<> HandSelection::LayOut() const {
    return HintPlayableCards({.duration = LayOutSeconds, .isExpand = true, .isResetHandRot = true});
}

void HandSelection::LayOutAround(const Card& dragged, bool playable) const {
    HintPlayableCards(
        {.duration = DragLayOutSeconds, .isExpand = true, .exclude = dragged, .excludePlayable = playable})
        .Forget();
}

void HandSelection::Commit() {
    // The play is copied out before the selection is cleared. Stage is not called, as it would
    // empty the waiting row before the Play state takes the cards from it.
    battle->context.AddContext(ContextKey::CardDecideToPlay, playerPlayableInfo.ToPlayInfo());
    playerPlayableInfo.Clear();
    Close();
}

void HandSelection::Abandon() {
    playerPlayableInfo.Clear();
    Stage();
    Close();
}

Task<> HandSelection::HintPlayableCards(const HandLayout& layout) const {
    // The list is blanked in a copy. The selection keeps its Followable cards, so they light up
    // again once a Pass card is taken back.
    CardPlayableInfo shown = playerPlayableInfo;
    if (CheckPlayablePassCountEnough()) shown.Followable.clear();
    return battle->middleUIForm->HintPlayableCards(shown, layout);
}

void HandSelection::Close() const {
    battle->interactionSystem->ClearInteracting();
    // Both callers clear the selection first, so this layout lights nothing.
    HintPlayableCards({.duration = LayOutSeconds, .isResetHandRot = true}).Forget();
}

}  // namespace Main

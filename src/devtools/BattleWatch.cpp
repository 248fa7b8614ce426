/*
 * Watches a battle for misplaced cards and for a flow that stands still, and logs what it finds
 * without stepping in. At each `StepStart` the cards in the models are compared with their views
 * on the table. In each `LateUpdate` game time is added up while the flow has to move by itself; a
 * change of round state or a wait for the player sets it back to zero.
 */
#include "devtools/BattleWatch.h"

#include <unordered_set>

#include "SimpleFramework/ui/UIManager.h"
#include "app/service/AppState.h"
#include "battle/BattleControllerStateMachine.h"
#include "common/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "rules/definition/Events.h"
#include "rules/pile/IPileInfo.h"
#include "rules/round/IRoundInfo.h"
#include "rules/round/IRoundSystem.h"
#include "table/card/ICardSystem.h"
#include "table/card/ViewCard.h"
#include "table/middle/BattleMiddleUIForm.h"

namespace Main {
namespace {

constexpr std::string_view LogGroup = "BattleWatch";
/// Well over the longest stretch without input, which is a forced draw of every plus card in the deck.
constexpr float StallSeconds = 45;

struct Pile {
    CardList cards;
    const SceneObject* place;
};

// Pairs the cards of a pile with the object that must be the parent of their views. The model
// gives a single card for the discard pile, so the discards beneath it are not listed.
// `BattleMiddleUIForm` must be open, as its places are read at once.
std::vector<Pile> Piles() {
    auto& model = *GetModel<IPileInfo>();
    const auto table = UIManager::Instance().TryGetUIForm<BattleMiddleUIForm>();
    std::vector<Pile> piles{{model.DrawPile()->Items(), &table->DrawPile()},
                            {{model.DiscardPile().Get().card}, &table->DiscardPile()}};
    for (const EUnit unit : UnitExt::All) piles.push_back({model.Hand(unit).ToList(), table->UnitHandPile(unit)});
    return piles;
}

}  // namespace

BattleWatch::BattleWatch() {
    RegisterEvent<BattleControllerEvents::StepStart>(*this, [](const auto&) {
        if (const auto fault = FindCardFault()) Log::E(LogGroup, *fault);
    });
    GetModel<IRoundInfo>()->CurrentState().Register(*this, [this](ERoundState) { idleSeconds = 0; });
    Runtime::Current().On(EPhase::LateUpdate).Connect(*this, [this] { CheckProgress(); });
}

std::optional<std::string> BattleWatch::FindCardFault() {
    // `Piles` leaves out the waiting row, so a card still there could pass for a lost one further
    // down.
    if (GetModel<IPileInfo>()->WaitingPile()->Count() > 0) return "cards are left in the waiting row";

    const auto& views = *GetSystem<ICardSystem>();
    std::unordered_set<Card> inPlay;
    for (const auto& [cards, place] : Piles()) {
        for (const Card& card : cards) {
            const ViewCard* view = views.GetCard(card.Id());
            if (!inPlay.insert(card).second) return card.Key() + " is there twice";
            if (!view) return card.Key() + " has no view";
            if (view->Owner().Parent() != place) return card.Key() + " is shown at " + view->Owner().Path();
        }
    }

    // No model lists the played cards, but their views show where they went. One that the rules have taken out of the
    // deck may lie anywhere, unseen.
    std::optional<std::string> fault;
    views.ForeachAllCards([&](const ViewCard& view) {
        // Views in the discard pile are passed over because `inPlay` knows just one of its cards.
        // The search runs on after a hit, so of several lost cards the last one visited is named.
        if (inPlay.contains(view.GetCard()) || view.GetPile() == EPileType::DiscardPile) return;
        if (view.canvasGroup->GetAlpha() > 0) fault = view.GetCard().Key() + " is lost at " + view.Owner().Path();
    });
    return fault;
}

bool BattleWatch::IsRunning() {
    return BattleControllerStateMachine::Instance().Current() != nullptr;
}

bool BattleWatch::AwaitsPlayer() {
    auto& round = GetSystem<IRoundSystem>()->Main();
    const bool humanTurn = round.CurrentUnit() == UnitExt::Human;
    switch (round.GetState()) {
        case ERoundState::Step: return Service<AppState>().stepManual;
        case ERoundState::Dispatcher:
        case ERoundState::DrawPlay: return humanTurn;
        case ERoundState::TurnOver: return humanTurn && round.CurrentEnv().customSuit;
        case ERoundState::RoundOver:
        case ERoundState::BattleOver: return true;
        // Any other state has to move on without the player, so its time counts towards a stall,
        // as does another unit's turn in the states above that ask for `humanTurn`.
        default: return false;
    }
}

void BattleWatch::CheckProgress() {
    idleSeconds = IsRunning() && !AwaitsPlayer() ? idleSeconds + Time::Delta() : 0;
    if (idleSeconds < StallSeconds) return;
    // Counting afresh repeats the error after another 45 seconds while the stall lasts, not in
    // every frame.
    idleSeconds = 0;
    Log::E(LogGroup, "The battle has stalled in " + EnumName(GetModel<IRoundInfo>()->CurrentState().Get()));
}

}  // namespace Main

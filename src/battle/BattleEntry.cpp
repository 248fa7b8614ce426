// How a battle begins: afresh at launch, from the store, or in place of the one on the table.
#include "SimpleFramework/ui/UIManager.h"
#include "battle/BattleController.h"
#include "battle/PlayOrderRing.h"
#include "battle/input/IInteractionSystem.h"
#include "battle/state/PrepareStates.h"
#include "common/IPersistenceUtility.h"
#include "common/Log.h"
#include "engine/animation/Tweens.h"
#include "progress/popup/ExpCollectUIForm.h"
#include "progress/popup/RoundOverUIForm.h"
#include "rules/pile/IPileInfo.h"
#include "rules/round/SavedBattle.h"
#include "rules/unit/IUnitSystem.h"
#include "table/card/ICardSystem.h"
#include "table/effects/PlayOrderTrail.h"
#include "table/form/BattleTopUIForm.h"
#include "table/middle/BattleMiddleUIForm.h"

namespace Main {
namespace {

constexpr float RestoreHandSeconds = 0.5F;

/// A battle saved before its dealer was chosen, or in a state that names none, starts its round again.
bool StartsItsRoundAgain(ERoundState state) {
    return state < ERoundState::SelectDealer || state > ERoundState::BattleOver;
}

/// Each card of a draw is still in the air, or has reached the seat that draws it.
bool CanBeOnTheirWay(const CardList& drawn, EUnit seat) {
    auto& piles = *GetModel<IPileInfo>();
    const CardList placed = piles.PlacedCards();
    const CardList waiting = seat == UnitExt::Human ? piles.WaitingPile()->Items() : CardList();
    const CardList hand = piles.Hand(seat).ToList();
    return std::ranges::all_of(drawn, [&](const Card& card) {
        return std::ranges::count(drawn, card) == 1 &&
               (!Contains(placed, card) || Contains(waiting, card) || Contains(hand, card));
    });
}

}  // namespace

Task<> BattleController::EnterGame() {
    if (const auto fault = FindSavedBattleFault()) {
        Log::E("GameProgress", "The saved battle is dropped: " + *fault);
        SavedBattle::Drop();
    }
    if (Round().InitType() == EInitBattleType::New) co_return BeginNewBattle();

    Round().ClearRoundTime();
    UnitInit();
    co_await PrepareRecord();
    EnterRecordState();
}

void BattleController::BeginNewBattle() {
    // All of it every time: the store can hold a battle that ended halfway through being cleared away.
    roundSystem->Settle().BattleOverClear();
    roundSystem->Settle().RoundOverClear();
    context.ClearAllContext();
    journal.Clear();
    Round().ClearRoundTime();

    unitSystem->GenerateNewUnit();
    UnitInit();
    auto& machine = BattleControllerStateMachine::Instance();
    machine.SetEnable(true);
    machine.EnterState<BattlePrepareState>().Forget();
}

void BattleController::UnitInit() const {
    for (const EUnit unit : UnitExt::All) {
        middleUIForm->ShowAvatar(unit, unitSystem->GetUnitAvatar(unit));
        middleUIForm->SetUnitName(unit, unitSystem->GetUnitName(unit));
        middleUIForm->ShowUnitHead(unit, true, false);
    }
}

std::optional<std::string> BattleController::FindSavedBattleFault() const {
    if (auto fault = SavedBattle::FindFault()) return fault;
    if (Round().InitType() == EInitBattleType::New) return std::nullopt;
    try {
        const ERoundState state = Round().GetState();
        if (const auto draw = journal.GetDraw()) {
            if (state != ERoundState::Draw && state != ERoundState::TurnOver) {
                return "cards are being drawn outside a draw";
            }
            if (!CanBeOnTheirWay(draw->cards, Round().CurrentUnit()))
                return "a card that is being drawn is there twice";
        }
        const bool settled = journal.GetSettlement().has_value();
        if (settled && state != ERoundState::RoundOver) return "the round is settled before it is over";
        if (!settled && state == ERoundState::RoundOver && AreHandsEmpty()) return "the round's result is missing";
    } catch (const std::exception& error) {
        return error.what();
    }
    return std::nullopt;
}

/// Puts the cards that were staged, or still in the air, into the hand that they belong to.
void BattleController::LandLooseCards() const {
    const CardList placed = GetModel<IPileInfo>()->PlacedCards();
    for (const Card& card : journal.GetDraw().value_or(DrawUnderWay{}).cards) {
        if (!Contains(placed, card)) roundSystem->Going_Draw().ApplyDrawCard(card, Round().CurrentUnit());
    }
    pileSystem->BackFollowToHand();
}

Task<> BattleController::PrepareRecord() {
    const ERoundState state = Round().GetState();
    if (StartsItsRoundAgain(state)) {
        // Nothing of the round that was going on may reach the new one, such as a draw that was pending.
        pileSystem->RoundOverClear();
        roundSystem->Settle().RoundOverClear();
    }
    LandLooseCards();
    co_await cardSystem->LoadCards();

    std::vector<Task<>> hands;
    for (const EUnit unit : UnitExt::All) {
        hands.push_back(middleUIForm->SortHandCards(unit, CardPlayableInfo::None,
                                                    {.duration = RestoreHandSeconds, .isResetHandRot = true}));
    }
    co_await WhenAll(std::move(hands));

    const GameEnv env = Round().CurrentEnv();
    const bool hasColor = SuitExt::IsColor(env.curSuit);  // Not while a wild card waits for its colour.
    const Card top = pileSystem->LastDiscardInfo().card;
    if (top.IsBlack() && hasColor) cardSystem->ChangeBlackSuit(env.curSuit, top.Id());
    for (const EUnit unit : UnitExt::All) {
        if (pileSystem->GetPlayerCardNum(unit) == 1) middleUIForm->SetOneEffectActive(unit, true);
    }
    if (RoundStateExt::IsTurnState(state)) {
        ring->SetPlayOrderRotDic(env.clockwise);
        ring->SetSuit(hasColor ? env.curSuit : env.preSuit);
        co_await ring->ShowPlayOrder(true, PlayOrderRing::FadeSeconds);
    }
    ShowHandScore();
}

void BattleController::EnterRecordState() const {
    ERoundState state = Round().GetState();
    if (StartsItsRoundAgain(state)) {
        Round().ClearRecord();
        state = ERoundState::Prepare;
    }
    BattleControllerStateMachine::Instance().ResumeState(state);
}

void BattleController::StartNewGame(bool clear) {
    SendEvent(UIEvents::UpdateUIInteractable{false});
    Time::SetScale(1);
    Round().SetInitType(EInitBattleType::New);
    persistenceUtility->Save();
    if (clear) StopBattle();
    ReplaceBattle(clear).Forget();
}

/// Ends every wait and animation of the battle on the table.
void BattleController::StopBattle() {
    auto& machine = BattleControllerStateMachine::Instance();
    machine.SetEnable(false);
    interactionSystem->Interrupt();

    // Coroutines first: killing a tween wakes whatever still awaits it.
    machine.Tasks().Cancel();
    for (auto* root : {&Owner(), &middleUIForm->Owner(), &topUIForm->Owner()}) root->CancelTasks();
    middleUIForm->ResetForNewGame();
    topUIForm->ResetForNewGame();
    trailManager->ResetForNewGame();
    cardSystem->ClearAllCards();
    Tweens::KillAll();

    UIManager::Instance().TryCloseUIForm<ExpCollectUIForm>().Forget();
    UIManager::Instance().TryCloseUIForm<RoundOverUIForm>().Forget();
}

Task<> BattleController::ReplaceBattle(bool clear) {
    if (clear) co_await ClearTable();
    BeginNewBattle();
    SendEvent(UIEvents::UpdateUIInteractable{true});
}

Task<> BattleController::ClearTable() {
    HideDrawHints();
    roundSystem->Settle().BattleOverClear();
    for (const EUnit unit : UnitExt::All) {
        middleUIForm->UpdateUnitScore(unit, 0, true);
        middleUIForm->PlayerPlaying(unit, false);
        middleUIForm->SetOneEffectActive(unit, false);
        middleUIForm->ShowUnitHead(unit, false, false);
    }
    middleUIForm->HideAIUnitScore();
    HideDecisionButtons();
    co_await WhenAll(roundSystem->Settle().RoundOverHideAllCards(),
                     ring->ShowPlayOrder(false, PlayOrderRing::FadeSeconds));
}

}  // namespace Main

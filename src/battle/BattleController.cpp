// Start-up, the frame's work, and the helpers of the states. How battles begin is in BattleEntry.cpp.
#include "battle/BattleController.h"

#include <algorithm>

#include "SimpleFramework/ui/UIManager.h"
#include "app/service/AppState.h"
#include "app/service/IResourcesSystem.h"
#include "app/service/ISoundSystem.h"
#include "battle/BattleControllerStateMachine.h"
#include "battle/PlayOrderRing.h"
#include "battle/input/IInteractionSystem.h"
#include "battle/input/IPhysicalSystem.h"
#include "common/IPersistenceUtility.h"
#include "engine/animation/Tweens.h"
#include "engine/core/Delay.h"
#include "engine/core/Random.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Input.h"
#include "progress/model/IAppInfo.h"
#include "progress/popup/GameRuleUIForm.h"
#include "rules/ai/IAISystem.h"
#include "table/ICameraSystem.h"
#include "table/card/ICardSystem.h"
#include "table/card/ViewCard.h"
#include "table/form/BattleBottomUIForm.h"
#include "table/form/BattleTopUIForm.h"
#include "table/middle/BattleMiddleUIForm.h"
#include "table/middle/TableTweenIds.h"

namespace Main {
namespace {

// In seconds.
constexpr float StartDelayWave = 15;
constexpr float DeltaMinWave = 3;
constexpr float DeltaMaxWave = 10;

/// How long the human's drawn cards lie in the waiting row before they join the hand.
constexpr auto DrawnCardsPause = 300ms;

float NextWaveInterval() {
    return Random::Range(DeltaMinWave, DeltaMaxWave);
}

// The key is deduced from the type of the pointer, so `Fetch(aiSystem)` asks for `IAISystem` and
// the call need not name it.
template <class Key>
void Fetch(Key*& service) {
    service = GetSystem<Key>();
}

}  // namespace

void BattleController::OnEnable() {
    // The first wave comes 18 to 25 seconds after enabling: 15 fixed and 3 to 10 drawn at random.
    // Later ones follow at 3 to 10 seconds.
    currentWaveCountDown = StartDelayWave + NextWaveInterval();
    StartUp().Forget();
}

void BattleController::Update() {
    ForwardPointer();
    PlaySeaWaves();
}

void BattleController::OnDisable() {
    auto& machine = BattleControllerStateMachine::Instance();
    // The states' coroutines are cancelled before the state is left, so that none of them carries
    // the battle on meanwhile.
    machine.Tasks().Cancel();
    machine.ExitState().Forget();
}

Task<> BattleController::StartUp() {
    // Has to come first, because the wait for the resources below already uses `resourcesSystem`.
    InitServices();
    InitUIForm();
    auto& forms = UIManager::Instance();
    co_await resourcesSystem->WaitResourceLoaded();
    co_await forms.WaitAllUIInstantiat();
    // The forms were opened above, but the references are taken only after the wait for their
    // instantiation.
    LoadUIForm();

    auto& machine = BattleControllerStateMachine::Instance();
    // The controller is set before a state can be entered, since `Main` and `Save` of the machine
    // dereference it.
    machine.SetController(*this);
    machine.SetEnable(true);
    GameScenePrepare();

    co_await Service<AppState>().splashCompletion;
    SendEvent<UIEvents::CloseSplash>();
    // On a first launch the guide opens and `EnterGame` is not called from here. The battle can
    // then begin through the `StartNewGame` event that `InitServices` subscribes to.
    if (GetModel<IAppInfo>()->IsFirstAppLaunch().Get() == EIsFirstLaunch::True) {
        forms.OpenUIForm<GameRuleUIForm>([](GameRuleUIForm& guide) { guide.isAppFirstLunchGuide = true; });
    } else {
        co_await EnterGame();
    }
}

void BattleController::InitServices() {
    Fetch(aiSystem);
    Fetch(appDataCollectSystem);
    Fetch(cardSystem);
    Fetch(expSystem);
    Fetch(gameEnvSystem);
    Fetch(interactionSystem);
    Fetch(manipulateSystem);
    Fetch(physicalSystem);
    Fetch(pileSystem);
    Fetch(resourcesSystem);
    Fetch(roundSystem);
    Fetch(skillSystem);
    Fetch(unitSystem);
    persistenceUtility = GetUtility<IPersistenceUtility>();
    GetSystem<ICameraSystem>()->SetCamera(Camera::Main());

    // Start-up runs at each enabling, so the subscriptions of an earlier one are dropped before
    // the new ones are added.
    subscriptions.clear();
    subscriptions.push_back(
        RegisterEvent<BattleControllerEvents::StartNewGame>([this](const auto& event) { StartNewGame(event.clear); }));
    subscriptions.push_back(RegisterEvent<BattleControllerEvents::CustomSuitPlayerOrderColorChange>(
        [this](const auto& event) { ring->ChangeSuit(event.suit).Forget(); }));
}

void BattleController::InitUIForm() {
    auto& forms = UIManager::Instance();
    forms.OpenUIForm<BattleBottomUIForm>();
    forms.OpenUIForm<BattleMiddleUIForm>();
    forms.OpenUIForm<BattleTopUIForm>();
}

void BattleController::LoadUIForm() {
    auto& forms = UIManager::Instance();
    bottomUIForm = forms.TryGetUIForm<BattleBottomUIForm>();
    middleUIForm = forms.TryGetUIForm<BattleMiddleUIForm>();
    topUIForm = forms.TryGetUIForm<BattleTopUIForm>();
}

void BattleController::ForwardPointer() const {
    const auto& input = Input::Current();
    // A lambda, so that the hit test runs only in frames in which the pointer is held.
    const auto hit = [&] { return physicalSystem->ClickResult(input.PointerPosition()); };
    if (input.PointerWentDown()) interactionSystem->MouseDown();
    if (input.PointerHeld()) {
        interactionSystem->SetInteracting(hit());
        interactionSystem->MouseMoving();
    } else if (input.PointerWentUp()) {
        // The release is handled before the target is cleared, so the gesture can still end on
        // what the last `SetInteracting` gave it.
        interactionSystem->MouseUp();
        interactionSystem->ClearInteracting();
    }
}

void BattleController::PlaySeaWaves() {
    currentWaveCountDown -= Time::Delta();
    if (currentWaveCountDown > 0) return;
    soundSystem->PlaySoundEffect(ESoundType::SeaWave);
    // Starts from a fresh interval and ignores how far the countdown went below zero.
    currentWaveCountDown = NextWaveInterval();
}

bool BattleController::AreHandsEmpty() const {
    // `FindSavedBattleFault` relies on this too: with a round over, no settlement noted and all
    // hands empty, it reports the result as missing.
    return std::ranges::all_of(UnitExt::All, [this](EUnit unit) { return pileSystem->GetPlayerCardNum(unit) == 0; });
}

void BattleController::GameScenePrepare() const {
    // The ring is told to hide, with a fade of 0 seconds, before its object is switched on. A
    // later `ShowPlayOrder(true, ...)` fades it in.
    ring->ShowPlayOrder(false, 0).Forget();
    ring->Owner().SetActive(true);
}

void BattleController::ShowHandScore() const {
    middleUIForm->UpdateUnitScore(UnitExt::Human, CalculateScoreOnHand(UnitExt::Human), false);
}

void BattleController::HideDrawHints() const {
    middleUIForm->ShowArrows(false);
    middleUIForm->ShowDrawPileHint(false);
}

void BattleController::HideDecisionButtons() const {
    // `StopBattle` and `ClearTable` work on the same form, but only this helper allows for its
    // absence.
    if (!topUIForm) return;  // The form can close before the scene does.
    topUIForm->SetConfirmUsable(false);
    topUIForm->SetCancelUsable(false);
}

// Kills by id: first the groups of the whole table, then those of each seat, then the tweens of
// each card. Other tweens run on, unlike with the `KillAll` of `StopBattle`, so a card animation
// under a new id has to be added here.
void BattleController::KillAllCardMove() const {
    using enum EAnimationGroup::Battle;
    for (const auto group : {Battle_Shuffle, Battle_Deal, Battle_DrawToDiscard, Battle_Reshuffle, Battle_SortWaiting,
                             Battle_ResetHandRotate}) {
        Tweens::Kill(TableTweenIds::Of(group));
    }
    for (const EUnit unit : UnitExt::All) {
        Tweens::Kill(TableTweenIds::Of(Battle_SortHand_Unit, unit));
        Tweens::Kill(TableTweenIds::Of(Battle_PlayCard_Unit, unit));
    }
    cardSystem->ForeachAllCards([](ViewCard& view) { Tweens::Kill(TableTweenIds::Of(view.GetCard())); });
}

DrawCardInfo BattleController::BeginDraw(int num, bool forced) {
    DrawCardInfo draw = roundSystem->Going_Draw().DrawCardsInfo(num, Round().CurrentUnit());
    // From here until `ApplyDrawCard` the journal is the record of these cards. When a saved
    // battle is resumed, `LandLooseCards` gives those that are not placed anywhere to the current
    // seat.
    journal.Note(DrawUnderWay{draw.GetCards(), forced});
    return draw;
}

// `info` is taken by value because the coroutine reads it again after each suspension, when the
// caller's object may be gone.
Task<> BattleController::StepDrawToHand(DrawCardInfo info, EUnit drawTarget) {
    // Grows by one card per flight, and `DrawToHand` gets all of it each time. With two cards
    // before the reshuffle and one after, the three calls see one, two and three cards.
    DrawCardInfo soFar;
    const auto give = [&](const Card& card, CardList& part) {
        part.push_back(card);
        // The rules hold the card before its flight starts, so a flight that is cut short does not
        // lose it.
        roundSystem->Going_Draw().ApplyDrawCard(card, drawTarget);
        return middleUIForm->DrawToHand(soFar, drawTarget, drawTarget == UnitExt::Human);
    };
    for (const Card& card : info.BeforeReshuffle) co_await give(card, soFar.BeforeReshuffle);
    co_await middleUIForm->DoReshuffle(info);
    for (const Card& card : info.AfterReshuffle) co_await give(card, soFar.AfterReshuffle);
}

// Call it after the flights and before the turn passes on, because it reads the current seat and
// ends the journal's protection of the draw.
void BattleController::EndDraw(int num) {
    aiSystem->DrawAIInfoUpdate(Round().CurrentUnit(), num);
    journal.Clear();
}

Task<> BattleController::TakeDrawnCardsIntoHand(DrawCardInfo draw, EScoreCount scoreCount) {
    co_await Delay(DrawnCardsPause);
    // Has to precede both score updates: `CalculateScoreOnHand` leaves out the waiting row, so the
    // drawn cards count only once they are in the hand.
    pileSystem->BackFollowToHand();
    // The flight is awaited between the two checks, so `WhileCardsMove` starts the badge together
    // with the cards and `OnceCardsLand` after them.
    if (scoreCount == EScoreCount::WhileCardsMove) ShowHandScore();
    co_await middleUIForm->DrawToHand(draw, UnitExt::Human, false);
    if (scoreCount == EScoreCount::OnceCardsLand) ShowHandScore();
}

}  // namespace Main

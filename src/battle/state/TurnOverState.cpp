// The end of a turn.
#include "app/service/ISoundSystem.h"
#include "battle/PlayOrderRing.h"
#include "battle/state/SettleStates.h"
#include "battle/state/TurnStates.h"
#include "engine/core/Delay.h"
#include "rules/ai/IAISystem.h"
#include "rules/round/IGameEnvSystem.h"
#include "table/effects/PlayOrderTrail.h"
#include "table/form/BattleTopUIForm.h"
#include "table/middle/BattleMiddleUIForm.h"

namespace Main {
namespace {

// Gives the change of seats a moment to show before the next turn opens.
constexpr auto TurnEndPause = 300ms;
/// Leaves the counter of a forced draw the time to play.
constexpr auto PlusCardPause = 2500ms;

void ChooseSuit(BattleController& battle, ESuit suit) {
    // The update needs the earlier suit, so it comes before the new one is set.
    battle.aiSystem->ChangeSuitAIInfoUpdate(battle.Round().CurrentUnit(), battle.Round().CurrentEnv().preSuit, suit);
    battle.gameEnvSystem->SetSuit(suit);
    // The request is closed with the choice, so a later check does not ask for a colour again.
    battle.gameEnvSystem->NeedCustomSuit(false);
}

}  // namespace

void BattleTurnOverState::RegisterEvent(Machine& machine) {
    // A source left from an earlier turn must not accept a pick. Until the wheel opens there is
    // none, and picks are ignored.
    source.reset();
    if (!machine.Main().IsHumanTurn()) return;
    Listen<BattleControllerEvents::DecideCustomSuit>(
        [this, &machine](const auto& pick) { PlayerDecideCustomSuit(machine, pick.suit); });
}

Task<> BattleTurnOverState::OnEnter(Machine& machine) {
    auto& battle = machine.Main();
    TurnOverClear(machine);
    // An empty hand ends the round before anything else is settled, so a last card asks for no
    // colour and reverses no order.
    if (battle.pileSystem->GetPlayerCardNum(battle.Round().CurrentUnit()) == 0) {
        battle.topUIForm->TopBtnInteractable(false);
        machine.ChangeState<BattleRoundOverState>().Forget();
        co_return;
    }

    const bool played = battle.context.GetContext<bool>(ContextKey::IsTurnPlayed);
    // At most one of these two checks acts, depending on whose turn it is. Both come before the
    // order is settled, so that the ring turns to the chosen colour.
    co_await CheckPlayerCustomSuit(machine);
    CheckAICustomSuit(machine);
    if (played) co_await CheckUnitCallOne(machine);
    // The call is cleared on turns without a play too, so it cannot count for the next seat.
    battle.gameEnvSystem->ClearCallOne();

    const Card top = battle.pileSystem->LastDiscardInfo().card;
    std::vector tasks{CheckPlayOrder(machine)};
    if (played) tasks.push_back(battle.middleUIForm->SpecialCardEffect(top));
    co_await WhenAll(std::move(tasks));
    if (played && CardValueExt::IsPlusCard(top.Value)) co_await Delay(PlusCardPause);

    if (played) battle.soundSystem->PlaySoundEffect(ESoundType::SwitchUnit);
    // This follows CheckPlayOrder, because the next seats are looked up in the new direction.
    PlayUnitRotate(machine);
    co_await Delay(TurnEndPause);

    // The turn still belongs to the seat that is ending it; the next seat comes up in
    // BattleStepState.
    if (battle.IsHumanTurn()) battle.middleUIForm->LitAllPlayerCards();
    machine.ChangeState<BattleStepState>().Forget();
    battle.topUIForm->TopBtnInteractable(true);
}

// The cards of a ONE penalty that was being drawn are in the hand by now.
Task<> BattleTurnOverState::OnResume(Machine& machine) {
    auto& battle = machine.Main();
    // The penalty draw is closed, and then the end of the turn runs from the start. The hand now
    // holds more than one card, so the ONE check does not punish it again.
    if (const auto penalty = battle.journal.GetDraw()) battle.EndDraw(static_cast<int>(penalty->cards.size()));
    return OnEnter(machine);
}

void BattleTurnOverState::TurnOverClear(Machine& machine) {
    auto& battle = machine.Main();
    battle.middleUIForm->PlayerPlaying(battle.Round().CurrentUnit(), false);
    if (battle.IsHumanTurn()) battle.HideDrawHints();
}

Task<> BattleTurnOverState::CheckPlayerCustomSuit(Machine& machine) {
    auto& battle = machine.Main();
    // A copy is used, so the values passed to the guide stay the same even if a pick changes the
    // round meanwhile.
    const GameEnv env = battle.Round().CurrentEnv();
    if (!env.customSuit || !battle.IsHumanTurn()) co_return;

    // The wheel takes a pick as soon as it opens, also while the guide is fading in.
    const Task<> picked = source.emplace().Completion();
    battle.topUIForm->OpenCustomSuitSelector(env.plusLevel != ECardValue::_Plus4);
    co_await battle.topUIForm->TryGuideChangeSuit(env.curValue);
    // If the pick came while the guide was running, this returns at once.
    co_await picked;
}

void BattleTurnOverState::PlayerDecideCustomSuit(Machine& machine, ESuit suit) {
    // Only the first pick counts; one that comes without an open request or after the choice is
    // dropped.
    if (!source || !source->IsPending()) return;
    machine.Main().topUIForm->TryCloseGuide();
    // The suit is set before the wait is ended, since the rest of the turn may run on at once and
    // reads it.
    ChooseSuit(machine.Main(), suit);
    source->SetResult();
}

void BattleTurnOverState::CheckAICustomSuit(Machine& machine) {
    auto& battle = machine.Main();
    if (!battle.Round().CurrentEnv().customSuit || battle.IsHumanTurn()) return;
    ChooseSuit(battle, battle.aiSystem->DecideCustomSuit(battle.Round().CurrentUnit()));
}

Task<> BattleTurnOverState::CheckUnitCallOne(Machine& machine) {
    auto& battle = machine.Main();
    auto& round = battle.Round();
    // The call matters only for a seat left with exactly one card.
    if (!round.NeedCallOne() || battle.pileSystem->GetPlayerCardNum(round.CurrentUnit()) != 1) return {};

    // A computer seat calls by itself, and only the human can miss the call.
    if (!battle.IsHumanTurn() || round.CurrentEnv().isOneCalled) {
        battle.middleUIForm->CallOne(round.CurrentUnit());
        battle.soundSystem->PlaySoundEffect(EWordSoundType::CallOne);
        return {};
    }
    // The miss is counted even when the penalty is worth no cards, in which case nothing more
    // happens.
    round.NoCallOneCount();
    const int cards = NoCallPenaltyExt::DrawNum(round.NoCallPenalty());
    return cards > 0 ? DrawOnePenalty(machine, cards) : Task<>();
}

Task<> BattleTurnOverState::DrawOnePenalty(Machine& machine, int cards) {
    auto& battle = machine.Main();
    battle.soundSystem->PlaySoundEffect(EWordSoundType::Gotcha);
    battle.topUIForm->ShowOnePenalty();
    // The draw counts as forced, though it comes from the missed call and not from a card. Only
    // the human gets here, hence the fixed seat below.
    const DrawCardInfo draw = battle.BeginDraw(cards, true);
    co_await battle.StepDrawToHand(draw, UnitExt::Human);
    // The penalty cards lift the hand above one card, so the mark goes out.
    battle.middleUIForm->SetOneEffectActive(UnitExt::Human, false);
    battle.EndDraw(draw.DrawCounts());
    co_await battle.TakeDrawnCardsIntoHand(draw);
}

Task<> BattleTurnOverState::CheckPlayOrder(Machine& machine) {
    auto& battle = machine.Main();
    // The copy is made before the order is updated, so the animation gets the suits and direction
    // from before that step.
    const GameEnv env = battle.Round().CurrentEnv();
    if (!env.clockwiseChange) co_return;
    battle.Round().UpdatePlayOrder();
    co_await battle.ring->FlipAnim(env.preSuit, env.curSuit, env.clockwise);
    // The request is cleared last; otherwise the following turn would reverse the order again.
    battle.gameEnvSystem->SetClockwiseChange(false);
}

void BattleTurnOverState::PlayUnitRotate(Machine& machine) {
    auto& battle = machine.Main();
    const GameEnv env = battle.Round().CurrentEnv();
    // With passNum at 1 and no draw pending, the trail runs from the current seat over the skipped
    // one to the seat after it, three in all. With drawNum at 2 it stops at the next seat, which
    // has to draw or answer before its skip counts.
    const int skipped = env.drawNum != 0 ? 0 : env.passNum;
    std::vector seats{battle.Round().CurrentUnit()};
    for (int hop = 0; hop <= skipped; ++hop) seats.push_back(battle.Round().NextUnit(seats.back()));
    battle.trailManager->PlayUnitRotateAnim(std::move(seats)).Forget();
}

}  // namespace Main

/*
 * Turns a played function card into its sounds, its effect over the table and, for computer seats,
 * the choice on the top form. `SpecialCardEffect` picks the coroutine by the card's value and
 * hands it the suit from the round state, not from the card. The coroutines lock the top form
 * before they show anything and end at once when it is missing. Draw cards finish by starting the
 * counter without waiting for it.
 */
#include "table/middle/FunctionCardEffects.h"

#include "app/service/ISoundSystem.h"
#include "engine/core/Architecture.h"
#include "rules/round/IGameEnvSystem.h"
#include "rules/round/IRoundSystem.h"
#include "table/effects/CardEffects.h"
#include "table/form/BattleForms.h"
#include "table/form/BattleTopUIForm.h"
#include "table/middle/PlusAccumulate.h"
#include "table/middle/Table.h"

namespace Main {
namespace {

IRoundMain& Round() {
    return GetSystem<IRoundSystem>()->Main();
}

ISoundSystem& Sound() {
    return *GetSystem<ISoundSystem>();
}

/// The top form with its buttons switched off, or null when it is not open.
BattleTopUIForm* LockTopForm() {
    auto* top = TopUIForm().Get();
    if (top) top->TopBtnInteractable(false);
    return top;
}

/// The human has seen the wheel already.
Task<> ShowComputerChoice(BattleTopUIForm& top, ESuit suit, bool isCommon) {
    return Round().CurrentUnit() == UnitExt::Human ? Task<>() : top.PlayUnitSelectSuit(suit, isCommon);
}

}  // namespace

Task<> FunctionCardEffects::SpecialCardEffect(const Card& card) {
    const GameEnv env = Round().CurrentEnv();
    switch (card.Value) {
        case ECardValue::_Pass: return PlayPass(env.curSuit);
        case ECardValue::_Plus2: return PlayPlus2(env.curSuit);
        case ECardValue::_Flip: return PlayFlip(env.curSuit);
        case ECardValue::_Plus4: return PlayPlus4(env.curSuit);
        case ECardValue::_CustomSuit: return PlayCustomSuit(env.curSuit);
        case ECardValue::_Punch:
            // Clears the pending punch in the round state. `env` was copied before, so
            // `env.effectPunch` still has the old value.
            GetSystem<IGameEnvSystem>()->SetPunchEffect(false);
            return PlayPunch(env.curSuit, env.effectPunch);
        default: return {};
    }
}

Task<> FunctionCardEffects::PlayPlusIcon() {
    if (!LockTopForm()) co_return;
    const GameEnv env = Round().CurrentEnv();
    co_await table.cardEffects->PlayPlusIcon(Round().CurrentUnit(), env.curSuit, env.drawNum);
}

Task<> FunctionCardEffects::PlayPass(ESuit suit) {
    if (!LockTopForm()) co_return;
    std::vector<EUnit> skipped(Round().CurrentEnv().passNum);
    // Each step moves `unit` on by one seat, so with `passNum` 2 the list holds the two seats
    // after the current one; with 0 it stays empty.
    for (EUnit unit = Round().CurrentUnit(); EUnit & seat : skipped) seat = unit = Round().NextUnit(unit);
    Sound().PlaySoundEffect(ESoundType::PassPlaySound);
    Sound().PlaySoundEffect(EWordSoundType::SkipWord);
    co_await table.cardEffects->PlayPass(suit, skipped);
}

Task<> FunctionCardEffects::PlayPlus2(ESuit suit) {
    if (!LockTopForm()) co_return;
    // Read before the wait, so the counter shows the sum as it stood when the effect began.
    const int plusNum = Round().CurrentEnv().drawNum;
    Sound().PlaySoundEffect(ESoundType::Plus2PlaySound);
    co_await table.cardEffects->PlayPlus2(suit, plusNum);
    table.plusAccumulate->PlayAccumulateAnimation(suit, plusNum).Forget();
}

Task<> FunctionCardEffects::PlayFlip(ESuit suit) {
    if (!LockTopForm()) co_return;
    Sound().PlaySoundEffect(ESoundType::FlipPlaySound);
    Sound().PlaySoundEffect(EWordSoundType::ReverseWord);
    co_await table.cardEffects->PlayFlip(Round().CurrentUnit(), suit);
}

Task<> FunctionCardEffects::PlayPlus4(ESuit suit) {
    auto* top = LockTopForm();
    if (!top) co_return;
    const int plusNum = Round().CurrentEnv().drawNum;
    // The counter starts only after a computer's wheel has finished; for the human it starts at
    // once.
    co_await ShowComputerChoice(*top, suit, false);
    table.plusAccumulate->PlayAccumulateAnimation(suit, plusNum).Forget();
}

Task<> FunctionCardEffects::PlayCustomSuit(ESuit suit) {
    // Tested before the form is locked, so the human's buttons stay as they are.
    if (Round().CurrentUnit() == UnitExt::Human) co_return;
    if (auto* top = LockTopForm()) co_await top->PlayUnitSelectSuit(suit, true);
}

Task<> FunctionCardEffects::PlayPunch(ESuit suit, bool punchEffect) {
    auto* top = LockTopForm();
    if (!top) co_return;
    co_await ShowComputerChoice(*top, suit, true);
    // Aimed at the seat after the current one, once the choice has been shown.
    if (punchEffect) co_await table.cardEffects->PlayPunch(Round().NextUnit(Round().CurrentUnit()));
}

}  // namespace Main

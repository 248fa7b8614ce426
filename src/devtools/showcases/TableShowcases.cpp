// The table form by itself, each showcase at the start of one of its animations.
#include "devtools/GameDriver.h"
#include "devtools/Showcase.h"
#include "devtools/TableStage.h"
#include "engine/core/Architecture.h"
#include "engine/scene/Scene.h"
#include "progress/model/ISettingsInfo.h"
#include "rules/pile/IPileSystem.h"
#include "rules/round/IRoundSystem.h"
#include "table/card/ICardSystem.h"
#include "table/card/ViewCard.h"
#include "table/middle/BattleMiddleUIForm.h"
#include "table/middle/PlusAccumulate.h"

namespace Main {
namespace {

using enum EUnit;
using Scenario = std::function<void(const TableStage&)>;

constexpr TableStage::HandSizes Dealt{7, 7, 7, 7};

// The stage is made when the showcase opens, not when it is registered. It is a temporary that
// lasts for the call only, so a scenario must not keep the reference.
Showcase Staged(const std::string& part, Scenario scenario) {
    return {"BattleMiddleUIForm" + part, EBackdrop::Nothing,
            [scenario](GameDriver& game) { scenario(TableStage(game)); }};
}

// Staged with a round laid out first. Sizes go by seat: {40, 20, 20, 20} gives 40 cards to _0 and
// 20 to each of the others.
Showcase InRound(const std::string& part, TableStage::HandSizes sizes, Scenario scenario) {
    return Staged(part, [sizes, scenario](const TableStage& stage) {
        stage.LayOut(sizes);
        scenario(stage);
    });
}

// The form is put into its state first, and the hint is started last and left running.
void HumansTurn(const TableStage& stage) {
    stage.Form().PlayerPlaying(_0, true);
    stage.Form().ShowDrawPileHint(true);
    stage.Form().ShowArrows(true);
    stage.Hint().Forget();
}

void Shuffle(const TableStage& stage) {
    // The laid-out round is settled and its cards are hidden completely before the shuffle starts;
    // otherwise the two animations would overlap.
    stage.Finish(GetSystem<IRoundSystem>()->Settle().RoundOverHideAllCards());
    stage.Shuffle().Forget();
}

// Registered through Staged, so no hands are laid out beforehand. The shuffle is finished first,
// and only the deal is left running.
void Deal(const TableStage& stage) {
    stage.Finish(stage.Shuffle());
    stage.Deal().Forget();
}

void Reshuffle(const TableStage& stage) {
    // With the draw pile used up, the draw that follows has to bring on the reshuffle.
    stage.UseUpDrawPile();
    stage.Draw(_2).Forget();
}

void StageCards(const TableStage& stage) {
    IPileSystem& piles = *GetSystem<IPileSystem>();
    const CardList hand = piles.GetPlayerCards(_0);
    // Index 4 needs a hand of at least five cards; Dealt gives seven. The first two cards are the
    // chosen ones, and the fifth could still join them.
    const CardPlayableInfo selection{.Main = hand[0], .Followed = {hand[1]}, .Followable = {hand[4]}};
    // The pile and the form get the same selection, so that the rules and the picture agree.
    piles.UpdatePlayerPile(selection);
    stage.Form().HintPlayableCards(selection, {}).Forget();
    // Outlines the card that could still follow, found by its id among the cards on the table.
    GetSystem<ICardSystem>()->GetCard(hand[4].Id())->ShowOutLine();
}

void CallOne(const TableStage& stage) {
    // Each seat's effect is switched on before its call, and the seats are not waited for in turn,
    // so the four show together.
    for (const EUnit unit : UnitExt::All) {
        stage.Form().SetOneEffectActive(unit, true);
        stage.Form().CallOne(unit);
    }
}

void LeftHanded(const TableStage& stage) {
    // InRound has already laid the hands out when this is set; the turn is shown after it.
    GetModel<ISettingsInfo>()->IsLeftHand().Set(true);
    HumansTurn(stage);
}

// Takes no use of the stage, because the counter is looked up in the scene, where it must be
// active.
void CountPlusCards(const TableStage&) {
    Scene::Current().FindActive<View::PlusAccumulate>()->PlayAccumulateAnimation(ESuit::Green, 6).Forget();
}

// The names are the form's name plus the part, so "" is the plain form. Only ".Deal" skips the
// layout, since it deals the hands itself.
const Showcase Showcases[]{
    InRound("", Dealt, HumansTurn),
    InRound(".Hand1", {1, 1, 2, 3}, HumansTurn),
    InRound(".Hand13", {13, 13, 13, 13}, HumansTurn),
    InRound(".Hand40", {40, 20, 20, 20}, HumansTurn),
    InRound(".LeftHand", Dealt, LeftHanded),
    InRound(".Shuffle", Dealt, Shuffle),
    Staged(".Deal", Deal),
    InRound(".Draw", Dealt, [](auto& stage) { stage.Draw(_0).Forget(); }),
    InRound(".Stage", Dealt, StageCards),
    InRound(".Play", Dealt, [](auto& stage) { stage.Play(_0, 3).Forget(); }),
    InRound(".ComputerPlay", Dealt, [](auto& stage) { stage.Play(_1, 3).Forget(); }),
    InRound(".Reshuffle", Dealt, Reshuffle),
    InRound(".One", {1, 1, 1, 1}, CallOne),
    InRound(".PlusCounter", Dealt, CountPlusCards),
    InRound(".Score", {0, 7, 4, 9}, [](auto& stage) { stage.Form().RoundOverUnitScoreAnim().Forget(); }),
};

}  // namespace
}  // namespace Main

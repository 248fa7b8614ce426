/*
 * Sets up the battle table and lets a caller move its cards step by step. The constructor installs
 * the architecture, builds a small scene around it, opens the three forms and creates the cards.
 * Shuffle, Deal, TurnUpFirstCard and Play change the rules' state at once and return only the
 * animation, while Draw applies its card between two animations. Finish is what steps the game
 * until such a task is over; LayOut calls it itself, so the table is at rest when it returns.
 */
#include "devtools/TableStage.h"

#include "SimpleFramework/ui/UIManager.h"
#include "app/boot/AppArchitecture.h"
#include "app/service/SoundSources.h"
#include "devtools/GameDriver.h"
#include "engine/ui/Canvas.h"
#include "rules/pile/IPileInfo.h"
#include "rules/pile/IPileSystem.h"
#include "rules/round/IRoundInfo.h"
#include "rules/round/IRoundSystem.h"
#include "rules/unit/IUnitSystem.h"
#include "table/TableLayout.h"
#include "table/card/ICardSystem.h"
#include "table/card/ViewCard.h"
#include "table/form/BattleBottomUIForm.h"
#include "table/form/BattleTopUIForm.h"
#include "table/middle/BattleMiddleUIForm.h"

namespace Main {
namespace {

constexpr int LoadFrames = 10;

IRoundSystem& Round() {
    return *GetSystem<IRoundSystem>();
}

IPileSystem& Piles() {
    return *GetSystem<IPileSystem>();
}

void BuildStage(Builder stage) {
    stage.Child("Sounds").With<SoundSources>();
    stage.Child("UIRoot").With<UIManager>().Child("Canvas").With<Canvas>().With<CanvasScaler>();
}

// The coroutine holds the form's reference and the draw itself, so both outlive the call to Draw
// that started it. The card is chosen first, because the reshuffle is given that choice, and it
// enters the hand's model only after the reshuffle and before the flight to the hand.
Task<> DrawOneCard(Ref<BattleMiddleUIForm> form, EUnit unit) {
    const DrawCardInfo draw = Round().Going_Draw().DrawCardsInfo(1, unit);
    co_await form->DoReshuffle(draw);
    for (const Card& card : draw.GetCards()) Round().Going_Draw().ApplyDrawCard(card, unit);
    co_await form->DrawToHand(draw, unit, unit == UnitExt::Human);
}

}  // namespace

TableStage::TableStage(GameDriver& game) : game(game) {
    auto& state = Service<AppState>();
    state.resolutionHorizontalScale = Screen::Width() / CanvasScaler::ReferenceResolution.x;
    // The whole scale follows the width but stops at 1: a width ratio of 0.8 gives 0.8 for both,
    // and 1.5 gives 1.5 and 1.
    state.resolutionWholeScale = std::min(state.resolutionHorizontalScale, 1.F);
    Architecture::Install<AppArchitecture>();
    Template("TableStage", BuildStage).Instantiate();
    Architecture::Build();
    game.Step(LoadFrames);

    UIManager::Instance().OpenUIForm<BattleBottomUIForm>();
    UIManager::Instance().OpenUIForm<BattleMiddleUIForm>();
    UIManager::Instance().OpenUIForm<BattleTopUIForm>();
    Finish(UIManager::Instance().WaitAllUIInstantiat());
    // The wait above has to come first, as this line and Form() dereference what TryGetUIForm
    // gives.
    UIManager::Instance().TryGetUIForm<BattleTopUIForm>()->ResetForNewGame();

    IUnitSystem& units = *GetSystem<IUnitSystem>();
    units.GenerateNewUnit();
    for (const EUnit unit : UnitExt::All) {
        Form().ShowAvatar(unit, units.GetUnitAvatar(unit));
        Form().ShowUnitHead(unit, true, true);
    }
    Round().Prepare().SelectDealer();
    Finish(GetSystem<ICardSystem>()->InitCards());
}

BattleMiddleUIForm& TableStage::Form() const {
    return *UIManager::Instance().TryGetUIForm<BattleMiddleUIForm>();
}

float TableStage::Finish(const Task<>& task) const {
    const double start = Time::Elapsed();
    if (!game.AdvanceUntil([&task] { return task.IsCompleted(); }) || task.Status() == ETaskStatus::Cancelled) {
        throw std::runtime_error("An animation of the table did not finish");
    }
    // Passes on the exception of a failed task, so that a broken animation does not count as a
    // finished one.
    task.Result();
    return static_cast<float>(Time::Elapsed() - start);
}

Task<> TableStage::Shuffle() const {
    Piles().ShuffleDraw();
    return Form().Shuffle();
}

Task<> TableStage::Deal() const {
    return Form().Deal(Piles().Deal());
}

Task<> TableStage::TurnUpFirstCard() const {
    const Card card = Piles().FlipOne(true);
    Round().Prepare().SetOrigin(card);
    return Form().DrawToDiscard(card);
}

void TableStage::LayOut(HandSizes sizes) const {
    Finish(Shuffle());
    IPileInfo& piles = *GetModel<IPileInfo>();
    std::vector<Task<>> moves;
    for (const EUnit unit : UnitExt::All) {
        // The cards change piles in the model without a flight; the sorting below then moves each
        // hand's views, and all seats are waited for together.
        for (int i = 0; i < sizes[UnitExt::Index(unit)]; ++i) piles.Hand(unit).AddCard(piles.DrawPile()->Pop());
        moves.push_back(Form().SortHandCards(unit, {}, {.isResetHandRot = true}));
    }
    moves.push_back(TurnUpFirstCard());
    Form().UpdateUnitScore(UnitExt::Human, ScoreOf(Piles().GetPlayerCards(UnitExt::Human)), false);
    Finish(WhenAll(moves));
}

Task<> TableStage::Draw(EUnit unit) const {
    return DrawOneCard(Form(), unit);
}

Task<> TableStage::Play(EUnit unit, int count) const {
    const CardList hand = Piles().GetPlayerCards(unit);
    // With a count of 3, card 0 leads and cards 1 and 2 follow it; with 1, the list is empty. The
    // count must lie between 1 and the size of the hand.
    const CardPlayInfo play{hand.at(0), {hand.begin() + 1, hand.begin() + count}};
    GetModel<IRoundInfo>()->CurrentPlayer().Set(unit);
    const Card preCard = Round().Going_Play().PlayCards(play, unit);
    return Form().PlayCard(play, unit, preCard);
}

Task<> TableStage::Hint() const {
    const CardList valid = Round().Going_Dispatcher().GetValidCards(UnitExt::Human);
    return Form().HintPlayableCards({.Followable = valid}, {.isExpand = true, .isResetHandRot = true});
}

void TableStage::UseUpDrawPile() const {
    for (const Card& card : GetModel<IPileInfo>()->DrawPile()->PopToArray()) {
        ViewCard& view = GetSystem<ICardSystem>()->EnsureCard(card);
        view.SetVisible(false, 0, true);
        view.Owner().SetLocalPosition(Vec3(0));
        Form().AddToPile(view, EPileType::DiscardPile, EUnit::None);
    }
}

}  // namespace Main

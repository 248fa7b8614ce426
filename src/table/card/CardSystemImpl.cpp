/*
 * Makes, finds and destroys the views of a round's cards. `InitCards` deals a fresh deck into the
 * draw pile, while `LoadCards` rebuilds the views from piles that are already filled. Both wait
 * for the template and then look for the middle form again, because the scene may have changed.
 * `CreateViewCard` enters a view in both `views`, which keeps the order of making, and `cardMap`,
 * which finds it by card id; `DestroyViews` empties both.
 */
#include "table/card/CardSystemImpl.h"

#include "app/service/IResourcesSystem.h"
#include "engine/core/Delay.h"
#include "rules/pile/IPileInfo.h"
#include "rules/pile/IPileSystem.h"
#include "rules/round/IRoundSystem.h"
#include "table/card/ViewCard.h"
#include "table/form/BattleForms.h"
#include "table/middle/BattleMiddleUIForm.h"

namespace Main {
namespace {

CardList RoundDeck() {
    return GetSystem<IRoundSystem>()->Main().AllRoundCards();
}

}  // namespace

Task<> CardSystemImpl::InitCards() {
    // A first view that is still alive means the cards are already laid out, and neither views nor
    // piles are touched. References whose objects are gone do not count, and the deck is made
    // anew.
    if (!views.empty() && views.front()) co_return;
    DestroyViews();
    IPileSystem& piles = *GetSystem<IPileSystem>();
    piles.Clear();
    co_await LoadTemplate();
    if (!MiddleUIForm()) co_return;  // The scene was left meanwhile.
    for (const Card& card : RoundDeck()) {
        CreateViewCard(card, EPileType::DrawPile);
        piles.AddDraw(card);
    }
}

// Views are stacked in the order in which they are made.
Task<> CardSystemImpl::LoadCards() {
    DestroyViews();
    co_await LoadTemplate();
    if (!MiddleUIForm()) co_return;  // The scene was left meanwhile.

    IPileInfo& piles = *GetModel<IPileInfo>();
    for (const Card& card : piles.DrawPile().Get()) CreateViewCard(card, EPileType::DrawPile);
    for (const EUnit unit : UnitExt::All) {
        for (const Card& card : piles.Hand(unit).ToList()) CreateViewCard(card, EPileType::HandPile, unit);
    }
    for (const Card& card : piles.WaitingPile().Get()) CreateViewCard(card, EPileType::WaitingPile);

    // The cards played so far fade away under the top discard.
    const Card top = piles.DiscardPile().Get().card;
    for (const Card& card : RoundDeck()) {
        // A card that got no view from the loops above is in no hand, draw pile or waiting pile,
        // so it has been played. This test needs those loops to have run first.
        if (card != top && !GetCard(card.Id())) CreateViewCard(card, EPileType::DiscardPile).SetVisible(false);
    }
    // Made last, so that it lies above the faded cards. It is null while nothing has been
    // discarded.
    if (top.IsNotNull()) CreateViewCard(top, EPileType::DiscardPile);
}

ViewCard* CardSystemImpl::GetCard(int id) const {
    const auto found = cardMap.find(id);
    return found == cardMap.end() ? nullptr : found->second.Get();
}

// `newIn` counts only when the view has to be made; an existing view stays in its pile. A view
// made for the discard pile starts hidden, without a fade.
ViewCard& CardSystemImpl::EnsureCard(const Card& card, EPileType newIn) {
    if (ViewCard* view = GetCard(card.Id())) return *view;
    ViewCard& view = CreateViewCard(card, newIn);
    if (newIn == EPileType::DiscardPile) view.SetVisible(false, 0, true);
    return view;
}

void CardSystemImpl::ClearAllCards() {
    // Tasks end before the piles and views go, so that they do not carry on with views about to be
    // destroyed.
    Tasks().Cancel();
    GetSystem<IPileSystem>()->Clear();
    DestroyViews();
}

Task<> CardSystemImpl::SetAllCardsVisible(bool isVisible, bool isDirectly) {
    ForeachAllCards([=](ViewCard& view) { view.SetVisible(isVisible, ViewCard::FadeTime, isDirectly); });
    co_await Delay(300ms);
}

void CardSystemImpl::ForeachAllCards(const std::function<void(ViewCard&)>& handle) const {
    if (!handle) return;
    // The list is walked in place, so `handle` must not create or destroy views.
    for (const auto& view : views) {
        if (view) handle(*view);
    }
}

Task<> CardSystemImpl::SetAllCardsMask(bool isMask, bool isDirect, float duration) {
    ForeachAllCards([=](ViewCard& view) { view.ShowMask(isMask, isDirect, duration); });
    if (!isDirect) co_await Delay(Seconds(duration));
}

void CardSystemImpl::ChangeBlackSuit(ESuit suit, int id) {
    if (ViewCard* view = GetCard(id)) view->SetBlackSuit(suit);
}

Task<> CardSystemImpl::RoundOverCollectCards() {
    const auto form = MiddleUIForm();
    // Without the form there is nothing to collect, and an empty task is returned.
    return form ? form->RoundOverCollectCards() : Task<>();
}

Task<> CardSystemImpl::LoadTemplate() {
    // The template is kept after the first load, so later rounds do not fetch it again.
    if (cardTemplate) co_return;
    cardTemplate =
        co_await GetSystem<IResourcesSystem>()->LoadResourceAsync<Template>("ViewCard", EResourceGroup::Battle);
}

ViewCard& CardSystemImpl::CreateViewCard(const Card& card, EPileType pileType, EUnit unit) {
    const auto form = MiddleUIForm();
    // Both checks come before `Instantiate`, so a refused card leaves no stray object in the
    // scene.
    if (!form || !cardTemplate) throw std::logic_error("there is no table yet for the view of " + card.Key());
    if (!card.IsNotNull()) throw std::invalid_argument("only a real card has a view");

    SceneObject& object = cardTemplate->Instantiate();
    object.SetName(card.Key());
    ViewCard& view = *object.Get<ViewCard>();
    form->AddToPile(view, pileType, unit);
    view.Init(card);
    views.emplace_back(view);
    // A second view of the same id would take over this entry while the first stayed in `views`.
    // Where a view may already exist, `EnsureCard` avoids that.
    cardMap[card.Id()] = view;
    return view;
}

// At once, so that the piles count no child that is on its way out.
void CardSystemImpl::DestroyViews() {
    cardMap.clear();
    // The member is emptied before the first object is destroyed, so code that runs during the
    // destruction finds no old views in it.
    for (const auto& view : std::exchange(views, {})) {
        if (view) view->Owner().DestroyNow();
    }
}

}  // namespace Main

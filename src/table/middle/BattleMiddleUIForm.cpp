/*
 * Presents the card table as one form and passes its calls on to the components that do the work.
 * BeforeInitialize collects these components, so the calls that use them have to come after it.
 * Seats are reached through Table::SeatOf, and the tasks of the animations go straight to the
 * caller to await. ResetForNewGame touches several components in one call, in an order that
 * matters.
 */
#include "table/middle/BattleMiddleUIForm.h"

#include "rules/pile/IPileInfo.h"
#include "rules/unit/IUnitInfo.h"
#include "rules/unit/IVirtualSystem.h"
#include "table/StopMotion.h"
#include "table/effects/CardEffects.h"
#include "table/form/BattleForms.h"
#include "table/middle/CardSorting.h"
#include "table/middle/DealAnimations.h"
#include "table/middle/DrawPileEffect.h"
#include "table/middle/FunctionCardEffects.h"
#include "table/middle/HandScroll.h"
#include "table/middle/PlusAccumulate.h"
#include "table/middle/ScoreReveal.h"
#include "table/middle/Table.h"
#include "table/middle/TurnAnimations.h"

namespace Main {
namespace {

// Shared by avatars and heads, so that both fade at one pace.
constexpr float HeadFadeTime = 0.2F;

}  // namespace

void BattleMiddleUIForm::BeforeInitialize() {
    BaseControllerUIForm::BeforeInitialize();
    table = Owner().Get<Table>();
    // The scroll sits on the human's hand pile and not on the form, so `table` has to be found
    // first.
    handScroll = table->SeatOf(UnitExt::Human).handPile->Get<HandScroll>();
    sorting = Owner().Get<CardSorting>();
    dealing = Owner().Get<DealAnimations>();
    turns = Owner().Get<TurnAnimations>();
    specials = Owner().Get<FunctionCardEffects>();
    reveal = Owner().Get<ScoreReveal>();

    // The profile only holds a `photoId`; the sprite is looked up each time a profile arrives
    // here.
    GetModel<IUnitInfo>()->PlayerUnit().Register(*this, [this](const UnitData& profile) {
        ShowAvatar(UnitExt::Human, GetSystem<IVirtualSystem>()->GetPhotoById(profile.photoId));
    });
}

Task<> BattleMiddleUIForm::OnCover(FormType covering) {
    return GiveWayUnlessBattleForm(*this, covering);
}

Task<bool> BattleMiddleUIForm::Exit() {
    return FromResult(false);  // The top form answers the back key.
}

SceneObject& BattleMiddleUIForm::DrawPile() const {
    return *table->drawPile;
}

SceneObject& BattleMiddleUIForm::DiscardPile() const {
    return *table->discardPile;
}

SceneObject& BattleMiddleUIForm::WaitingPile() const {
    return *table->waitingPile;
}

SceneObject* BattleMiddleUIForm::UnitHandPile(EUnit unit) const {
    // `None` is sorted out before SeatOf is asked, as a seat outside the four is an error there.
    return unit == EUnit::None ? nullptr : table->SeatOf(unit).handPile.Get();
}

SceneObject* BattleMiddleUIForm::UnitHeadRT(EUnit unit) const {
    return unit == EUnit::None ? nullptr : table->SeatOf(unit).head.Get();
}

void BattleMiddleUIForm::AddToPile(ViewCard& view, EPileType pile, EUnit unit) {
    table->AddToPile(view, pile, unit);
}

Task<> BattleMiddleUIForm::Shuffle() {
    return dealing->Shuffle();
}

Task<> BattleMiddleUIForm::Deal(const CardList& drawCards) {
    // Only the number of cards goes on: four hands of seven are passed as 28, whichever cards they
    // are.
    return dealing->Deal(static_cast<int>(drawCards.size()));
}

Task<> BattleMiddleUIForm::DrawToDiscard(const Card& card) {
    return dealing->DrawToDiscard(card);
}

Task<> BattleMiddleUIForm::DoReshuffle(const DrawCardInfo& drawCardInfo) {
    return dealing->DoReshuffle(drawCardInfo);
}

Task<> BattleMiddleUIForm::DrawToHand(const DrawCardInfo& drawCardInfo, EUnit unit, bool drawToWaiting) {
    return turns->DrawToHand(drawCardInfo, unit, drawToWaiting);
}

Task<> BattleMiddleUIForm::HintPlayableCards(const CardPlayableInfo& playable, const HandLayout& layout) {
    // `turns` keeps the hint: CardPlayable answers from it until a new hint or LitAllPlayerCards
    // replaces it.
    return turns->HintPlayableCards(playable, layout);
}

void BattleMiddleUIForm::LitAllPlayerCards() {
    turns->LitAllPlayerCards();
}

bool BattleMiddleUIForm::CardPlayable(const Card& card) const {
    return turns->CardPlayable(card);
}

Task<> BattleMiddleUIForm::PlayCard(const CardPlayInfo& playInfo, EUnit unit, const Card& preCard) {
    return turns->PlayCard(playInfo, unit, preCard);
}

Task<> BattleMiddleUIForm::SortHandCards(EUnit unit, const CardPlayableInfo& playableInfo, const HandLayout& layout) {
    // The template hands this same CardSorting to TurnAnimations, so `turns` and this call work
    // with one sorter.
    return sorting->SortHandCards(unit, playableInfo, layout);
}

void BattleMiddleUIForm::RotatePlayerHand(float delta, float deltaTime) {
    handScroll->RotatePlayerHand(delta, deltaTime);
}

void BattleMiddleUIForm::SetControlling(bool controlling) {
    handScroll->SetControlling(controlling);
}

Task<> BattleMiddleUIForm::SpecialCardEffect(const Card& card) {
    return specials->SpecialCardEffect(card);
}

Task<> BattleMiddleUIForm::PlayPlusIcon() {
    return specials->PlayPlusIcon();
}

void BattleMiddleUIForm::HidePunch() {
    table->cardEffects->HidePunch();
}

void BattleMiddleUIForm::SetOneEffectActive(EUnit unit, bool isActive) {
    table->SeatOf(unit).oneGlow->SetOneEffectActive(isActive);
}

Task<> BattleMiddleUIForm::RoundOverUnitScoreAnim() {
    return reveal->RoundOverUnitScoreAnim();
}

Task<> BattleMiddleUIForm::RoundOverCollectCards() {
    return dealing->RoundOverCollectCards();
}

void BattleMiddleUIForm::ResetForNewGame() {
    // Motion ends first, so that no animation still running can write over what is reset below.
    StopMotion(Owner());
    handScroll->Reset();
    // Drops the hint of the finished game, from which CardPlayable would otherwise go on
    // answering.
    turns->LitAllPlayerCards();
    reveal->ResetHandY();
    for (const Seat& seat : table->seats) {
        seat.headEffect->ShowPlaying(false);
        seat.oneGlow->Reset();
        seat.score->Reset();
    }
    // The loop has reset the badges of all seats; this also hides those of the computer seats,
    // while the human's stays as visible as it was.
    HideAIUnitScore();
    ShowArrows(false);
    ShowDrawPileHint(false);
    table->cardEffects->ResetForNewGame();
    table->plusAccumulate->Hide();
}

void BattleMiddleUIForm::ShowAvatar(EUnit unit, Sprite sprite) {
    table->SeatOf(unit).widget->ShowAvatar(sprite, HeadFadeTime);
}

void BattleMiddleUIForm::ShowUnitHead(EUnit unit, bool isShow, bool isDirect) {
    table->SeatOf(unit).widget->ShowUnitHead(isShow, isDirect, HeadFadeTime);
}

void BattleMiddleUIForm::SetUnitName(EUnit unit, const std::string& uName) {
    table->SeatOf(unit).widget->SetUnitName(uName);
}

void BattleMiddleUIForm::UpdateUnitScore(EUnit unit, int score, bool isDirect) {
    table->SeatOf(unit).score->UpdateUnitScore(score, isDirect);
}

void BattleMiddleUIForm::SetUnitScoreActive(EUnit unit, bool isActive) {
    table->SeatOf(unit).score->Owner().SetActive(isActive);
}

void BattleMiddleUIForm::HideAIUnitScore() {
    for (const EUnit unit : ComputerSeats) SetUnitScoreActive(unit, false);
}

void BattleMiddleUIForm::PlayerPlaying(EUnit unit, bool isPlaying) {
    table->SeatOf(unit).headEffect->ShowPlaying(isPlaying);
}

void BattleMiddleUIForm::CallOne(EUnit unit) {
    table->SeatOf(unit).headEffect->Speak("ONE");
}

void BattleMiddleUIForm::ShowDrawPileHint(bool isShow) {
    // The count is read from the model at the time of the call and passed along as a plain number,
    // so the caller has to update the model first.
    table->drawPileEffect->ShowDrawPileHint(isShow, GetModel<IPileInfo>()->DrawPile()->Count());
}

void BattleMiddleUIForm::ShowArrows(bool isShow) {
    table->drawPileEffect->ShowArrows(isShow);
}

}  // namespace Main

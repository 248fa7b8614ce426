// The card table: the seats, the piles, and every flight of a card between them. It shows what the rules have already
// done and decides nothing. The work is done by the components beside it, which this form presents as one.
#pragma once

#include "common/BaseControllerUIForm.h"
#include "engine/render/Sprite.h"
#include "rules/definition/PlayRecords.h"
#include "table/middle/HandLayout.h"

namespace Main {

class CardSorting;
class DealAnimations;
class HandScroll;
class ScoreReveal;
class FunctionCardEffects;
class Table;
class TurnAnimations;
class ViewCard;

/// A seat outside `_0` to `_3` is an error, unless an operation says otherwise.
class BattleMiddleUIForm final : public BaseControllerUIForm<BattleMiddleUIForm> {
public:
    // Places

    SceneObject& DrawPile() const;
    SceneObject& DiscardPile() const;
    SceneObject& WaitingPile() const;
    /// Null for `EUnit::None`.
    SceneObject* UnitHandPile(EUnit unit) const;
    /// The head plate; null for `EUnit::None`.
    SceneObject* UnitHeadRT(EUnit unit) const;
    /// Lays a new view in a pile, without animation. `unit` only matters for a hand.
    void AddToPile(ViewCard& view, EPileType pile, EUnit unit);

    // The start of a round

    /// Stacks the views as the draw pile's model lies.
    Task<> Shuffle();
    /// `drawCards` are all the cards of the four hands.
    Task<> Deal(const CardList& drawCards);
    Task<> DrawToDiscard(const Card& card);

    // A turn

    /// Completes at once unless the draw has rebuilt the draw pile.
    Task<> DoReshuffle(const DrawCardInfo& drawCardInfo);
    Task<> DrawToHand(const DrawCardInfo& drawCardInfo, EUnit unit, bool drawToWaiting);
    /// Dims the human's cards that are not playable, and lays out the hand and the waiting row.
    Task<> HintPlayableCards(const CardPlayableInfo& playable, const HandLayout& layout);
    /// Forgets the last hint.
    void LitAllPlayerCards();
    /// Whether the last hint named the card.
    bool CardPlayable(const Card& card) const;
    /// `preCard` is the top discard before this play.
    Task<> PlayCard(const CardPlayInfo& playInfo, EUnit unit, const Card& preCard);
    /// Completes 100 ms after the cards have come to rest.
    Task<> SortHandCards(EUnit unit, const CardPlayableInfo& playableInfo, const HandLayout& layout);

    /// Scrolls the human's hand; see `HandScroll`.
    void RotatePlayerHand(float delta, float deltaTime);
    /// While a finger holds the hand, it neither coasts nor springs back.
    void SetControlling(bool controlling);

    // Effects

    /// What a function card does; completes at once for any other.
    Task<> SpecialCardEffect(const Card& card);
    /// The pending forced draw, over the seat in turn.
    Task<> PlayPlusIcon();
    void HidePunch();
    /// The glow around a seat that has one card left.
    void SetOneEffectActive(EUnit unit, bool isActive);

    // The end of a round

    /// Turns the computer seats' cards over and counts their points.
    Task<> RoundOverUnitScoreAnim();
    Task<> RoundOverCollectCards();

    /// Ends every animation without resuming what awaits it, and takes every mark of the battle off the table. The
    /// card views and the heads are left to their owners.
    void ResetForNewGame();

    // Seats

    void ShowAvatar(EUnit unit, Sprite sprite);
    void ShowUnitHead(EUnit unit, bool isShow, bool isDirect);
    void SetUnitName(EUnit unit, const std::string& uName);
    /// The points of the seat's hand. Unless `isDirect` the badge counts up or down to them, also behind a popup.
    void UpdateUnitScore(EUnit unit, int score, bool isDirect);
    void SetUnitScoreActive(EUnit unit, bool isActive);
    void HideAIUnitScore();
    /// The mark of the seat in turn.
    void PlayerPlaying(EUnit unit, bool isPlaying);
    /// The seat says "ONE".
    void CallOne(EUnit unit);

    // The draw pile

    void ShowDrawPileHint(bool isShow);
    void ShowArrows(bool isShow);

    Task<> OnCover(FormType covering) override;
    Task<bool> Exit() override;

protected:
    void BeforeInitialize() override;

private:
    Ref<Table> table;
    Ref<HandScroll> handScroll;
    Ref<CardSorting> sorting;
    Ref<DealAnimations> dealing;
    Ref<TurnAnimations> turns;
    Ref<FunctionCardEffects> specials;
    Ref<ScoreReveal> reveal;
};

}  // namespace Main

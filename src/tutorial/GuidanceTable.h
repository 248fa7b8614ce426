// The table on which the tutorial acts out a round. Its cards are its own: it knows no rules, and leaves a running
// battle as it is.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "common/ComponentController.h"
#include "engine/scene/Builder.h"
#include "rules/definition/PlayRecords.h"

namespace Engine {
class Animation;
class Image;
}  // namespace Engine

namespace Main {

class CardEffects;
class CustomSuitAnims;
class ViewCard;

/// Cards go by names such as "Red_5" and "Black_CustomSuit", with spaces between several. A seat that is told to play
/// a card that it does not hold throws.
class GuidanceTable final : public ComponentController {
public:
    struct SeatParts {
        Ref<SceneObject> head;
        Ref<SceneObject> turnGlow;
        /// Shows the points of the hand.
        Ref<SceneObject> badge;
    };

    // Set by the template.
    std::array<SeatParts, UnitExt::Count> seats;
    Ref<SceneObject> drawPile;
    Ref<SceneObject> discards;
    Ref<SceneObject> heldCards;
    Ref<Image> ring;
    Ref<CardEffects> effects;
    Ref<CustomSuitAnims> wheel;
    Ref<SceneObject> oneButton;
    Ref<Animation> oneCall;

    /// Pops up a seat's head.
    void Introduce(EUnit unit) const;
    /// Marks the seat in turn, or none.
    void SetTurn(EUnit unit) const;

    /// Gives a seat cards from the draw pile, one after another.
    void Deal(EUnit unit, std::string_view names);
    /// Fades a seat's cards away, and others in.
    void ReplaceHand(EUnit unit, std::string_view names);
    /// Fades the human's hand in or out.
    void ShowHand(bool isShow) const;
    /// From the draw pile to the discards.
    void TurnUp(std::string_view name);
    /// From the draw pile to the human's waiting row.
    void DrawToWaiting(std::string_view name);
    /// Lifts these cards of the human's hand and dims the others, until the next play.
    void Hint(std::string_view names);
    /// Plays a card from the hand or the waiting row, and passes the turn to `next`, whom an action card also hits.
    void Play(EUnit unit, std::string_view name, EUnit next);

    void ShowWheel() const;
    /// Picks the colour that follows the wild card on top.
    void ChooseSuit(ESuit suit);
    void ShowOneButton(bool isShow) const;
    void CallOne() const;
    /// Turns every hand over, and shows its points.
    void Reveal();
    int PointsOf(EUnit unit) const;

    /// Where in the world one of the human's cards is, or the part of the table at this path.
    Vec3 PositionOf(std::string_view name) const;

private:
    using Views = std::vector<Ref<ViewCard>>;

    /// Face down on the draw pile.
    ViewCard& NewCard(const Card& card) const;
    CardTrans PlaceInHand(EUnit unit, std::size_t index) const;
    void Arrange(EUnit unit);
    ViewCard& Take(EUnit unit, const Card& card);
    void Discard(ViewCard& view);
    Task<> ShowAction(Card card, EUnit unit, EUnit next);
    Task<> DealCards(EUnit unit, CardList cards);
    Task<> AnnounceSuit(ESuit suit);
    void ShowRing(ESuit suit) const;

    std::array<Views, UnitExt::Count> hands;
    Ref<ViewCard> waiting;
    Ref<ViewCard> topDiscard;
    CardList hinted;
    bool revealed = false;
};

/// Fills `table`, which is measured as in `TableLayout`.
GuidanceTable& BuildGuidanceTable(Builder table);

}  // namespace Main

// One physical card on the table. It shows the side that faces the player, and leaves its place to others.
#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/SceneObject.h"
#include "rules/definition/Card.h"

namespace Engine {
class CanvasGroup;
class Image;
}  // namespace Engine

namespace Main {

class ViewCard final : public Component {
public:
    static constexpr Color MaskColor{0, 0, 0, 0.5F};
    /// The layer of the collider, which is on a child of the view's object.
    static constexpr std::string_view ColliderLayer = "Card";
    /// How long a card takes to fade or to dim, in seconds.
    static constexpr float FadeTime = 0.3F;

    // Wired by the template.
    Ref<Image> background;   ///< The shadow.
    Ref<Image> cardImage;    ///< The face or the back.
    Ref<Image> frontground;  ///< Dims a card that cannot be played.
    Ref<Image> outLine;      ///< The hint's glow.
    Ref<CanvasGroup> canvasGroup;

    const Card& GetCard() const { return card; }
    /// Gives the view its card, and draws it.
    void Init(const Card& value);
    /// The pile that the view hangs under, or `None`.
    EPileType GetPile() const;

    /// Whether the face is turned to the player. A card seen edge-on counts as face down.
    bool IsFaceUp() const;
    /// The side that is drawn, which follows `IsFaceUp` once a frame.
    bool ShowsFace() const { return faceUp; }
    void UpdateCardImage(bool isFaceUp, bool isForce);
    /// Shows a wild card in its chosen colour, until it is turned over.
    void SetBlackSuit(ESuit suit);

    void ShowMask(bool isShow, bool isDirect = false, float duration = FadeTime);
    void ShowShadow(bool isShow, bool isDirect = false, float duration = FadeTime);
    void SetVisible(bool isVisible, float duration = FadeTime, bool isDirectly = false);
    /// The fade, for a caller's sequence.
    Tween SetVisibleTween(bool isVisible, float duration = FadeTime);
    /// Stops the fades of the mask and the shadow.
    void Clear();

    /// Glows for three seconds, which a second call does not prolong.
    void ShowOutLine();
    /// Says no to a move. Ignored while it shakes, and while the human's play is in flight.
    void CardShake();

protected:
    void LateUpdate() override;

private:
    Task<> Outline();
    Task<> Shake();

    Card card;
    bool faceUp = true;
    bool shakeing = false;
    bool outlineShowing = false;
    /// Only compared, to notice a change of pile.
    const SceneObject* lastParent = nullptr;
    bool isStacked = false;
};

}  // namespace Main

// The ring around the discard pile: it turns in the direction of play and shows the colour to follow.
#pragma once

#include <vector>

#include "engine/core/Task.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "rules/definition/PlayRecords.h"

namespace Engine {
class Image;
class ParticleSystem;
}  // namespace Engine

namespace Main {

/// Its object turns. A new fade first completes the running one, so overlapping changes interleave and the last colour
/// holds.
class PlayOrderRing : public Component {
public:
    static constexpr float FadeSeconds = 0.3F;

    // Set by the template.
    Ref<Image> image;
    std::array<Sprite, SuitExt::ColorSuit.size()> SuitImgs;
    std::vector<Ref<ParticleSystem>> playOrderPss;

    /// At once when `duration` is 0.
    Task<> ShowPlayOrder(bool isShow, float duration);
    /// Shows the ring at once in the colour; what is no colour hides it.
    void SetSuit(ESuit suit);
    void SetPlayOrderRotDic(EPlayOrder order);

    /// Fades out, and is back at once in the colour.
    Task<> ChangeSuit(ESuit suit);
    /// Stops a colour change that has not reached its fade-in.
    void CanclePreChangeSuit() { changeSuitPlaying = false; }
    /// Fades out, takes the direction and the colour, and fades in.
    Task<> FlipAnim(ESuit preSuit, ESuit newSuit, EPlayOrder playOrder);
    /// Follows a play. A change of direction and a wild card's colour come later, at the end of the turn.
    Task<> CardPlayAnim(ESuit preSuit, CardPlayInfo play);
    // The ring has no motion of its own for these two cards: their effects play on the table.
    static Task<> PassAnim() { return {}; }
    static Task<> Plus2Anim() { return {}; }
    /// Nothing for a card of the same colour, or a Black one.
    Task<> DoFollowSuitChangeAnim(ESuit preSuit, const Card& toFollowCard);

protected:
    void Update() override;

private:
    /// The colour's picture, and nothing more.
    void SetTexture(ESuit suit);
    void SetPlayOrderPSActive(bool isActive);

    /// 1 is clockwise.
    float playOrderRotDir = 1;
    bool changeSuitPlaying = false;
};

}  // namespace Main

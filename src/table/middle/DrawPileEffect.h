// Invites the human to draw: a glow as thick as the draw pile, and arrows that bob over it.
#pragma once

#include "common/Main.h"
#include "engine/scene/SceneObject.h"

namespace Main {

class DrawPileEffect final : public Component {
public:
    /// The size of the largest deck.
    static constexpr int FullPile = 140;

    // Wired by the template.
    Ref<SceneObject> hintRT;
    Vec2 min{0};  ///< The glow's size around an empty pile.
    Vec2 max{0};  ///< And around a full one.
    Ref<SceneObject> arrows;
    Vec2 arrowsStartPos{0};  ///< For the right hand.

    /// An empty pile never glows.
    void ShowDrawPileHint(bool isShow, int drawPileNum) const;
    void ShowArrows(bool isShow) const;

protected:
    void Start() override;

private:
    void UpdateLeftHand() const;
};

}  // namespace Main

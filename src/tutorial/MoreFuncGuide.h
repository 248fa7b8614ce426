// The overlay that, once ever, points a winning player to the cards and rules that a new game can add.
#pragma once

#include <array>

#include "common/ComponentController.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Builder.h"

namespace Engine {
class Button;
class CanvasGroup;
class Image;
class RichText;
}  // namespace Engine

namespace Main {

class MoreFuncGuide final : public ComponentController {
public:
    /// Fades the overlay in piece by piece. It releases the touch block once all but the declining button is there.
    Task<> PlayGuide();
    /// Starts the endless swing of the hand afresh.
    void PlayHand();
    /// What both buttons do.
    Task<> Close();

    // Set by the template.
    Ref<Image> bg;
    Ref<RichText> word1;
    Ref<RichText> word2;
    std::array<Ref<CanvasGroup>, 3> funcs;
    Ref<SceneObject> hand;
    Ref<Image> handImg;
    Ref<Button> notNow;
    Ref<CanvasGroup> notNowCG;
    Ref<Button> newGame;

private:
    void OnAwake() override;

    Tween handSeq;
};

/// Where on the screen the overlay's pieces may lie, in its units from the screen's centre, so as to leave what it is
/// shown over readable: its title and feature panels in `features`; its closing line and declining button, in a row,
/// in `answer`. Each shrinks to fit its room.
struct MoreFuncGuideRoom {
    Rect features;
    Rect answer;
};

/// Fills `overlay`, which covers the screen, and deactivates it. Its declining button is "NotNow". The hand points up
/// at `newGame`, which must be a later sibling of the overlay to stay lit.
MoreFuncGuide& BuildMoreFuncGuide(Builder overlay, Button& newGame, const MoreFuncGuideRoom& room);

}  // namespace Main

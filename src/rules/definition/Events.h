// The events through which gestures, buttons and popups drive the battle and the application's forms.
#pragma once

#include "rules/definition/Card.h"

namespace Main {

namespace BattleControllerEvents {

/// The draw gesture was released over the draw pile.
struct DrawCard {};

/// A hand card was tapped, or dropped above the play line.
struct SelectValidCard {
    Card SelectedCard;
};

/// A staged card was tapped.
struct SelectWaitingCard {
    Card SelectedCard;
};

/// A vertical drag ended below the play line.
struct MoveCardBack {};

struct ConfirmWaitingCard {};
struct CancelPlayDrawCard {};

/// The human picked a colour.
struct DecideCustomSuit {
    ESuit suit{};
};

/// The colour wheel has reached the chosen colour, whoever chose it.
struct CustomSuitPlayerOrderColorChange {
    ESuit suit{};
};

/// The round result was confirmed.
struct RoundContinue {
    bool isBattleOver = false;
    int expValue = 0;
};

/// The final ranking's next-game button was pressed.
struct BattleContinue {};

/// A turn has begun.
struct StepStart {};

/// Releases a computer turn that single-stepping holds.
struct ManualStep {};

/// A playable card is being dragged.
struct PlayerMovingCard {
    Card movingCard;
    bool playable = false;  ///< The pointer is above the play line.
};

struct StartNewGame {
    bool clear = false;  ///< A running battle must be torn down first.
};

}  // namespace BattleControllerEvents

namespace UIEvents {

struct CloseSplash {};

struct UpdateUIInteractable {
    bool isInteractable = false;  ///< False blocks every touch.
};

}  // namespace UIEvents

namespace RuleSettingsEvents {

/// A rule row's info button was pressed.
struct ShowRuleInfoEvent {
    ECustomRuleType type{};
};

}  // namespace RuleSettingsEvents
}  // namespace Main

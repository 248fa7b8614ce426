// The ways in which one card travels. Each move stops the card's last move of its own and plays at once, unless the
// caller places it into a sequence. Places are in the space of the card's parent.
#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/SceneObject.h"
#include "rules/definition/PlayRecords.h"

namespace Main {

class ViewCard;

/// A card that changes sides turns over between 10 % and 50 % of its flight.
namespace CardMoves {

Sequence LocalMoveCard(ViewCard& view, const CardTrans& place, bool isFaceUp, float duration);
/// Also takes the tilt of a hand off the card, early in the flight.
Sequence LocalMoveCard_RotFlip(ViewCard& view, const CardTrans& place, bool isFaceUp, float duration);
/// As `LocalMoveCard_RotFlip`, but the place's rotation is in world space and includes the side.
Sequence MoveCard(ViewCard& view, const CardTrans& place, bool isFaceUp, float duration);

/// Along the circle of the human's fan, to lie face up at full size. With `isResetParentRot` the card heads for where
/// its place will be once the hand pile has scrolled back to its rest.
Sequence PlayerHandMoveCard(ViewCard& view, const CardTrans& place, float duration, bool isResetParentRot);

/// Appends a straight flight from `start` to the place on the fan that is tilted as `rot` is. `start` is in world
/// space when `isResetParentRot`.
void HandDirMove(const Sequence& sequence, ViewCard& view, const CardTrans& start, Vec3 rot, float duration,
                 bool isResetParentRot);

/// A place of the human's fan as a point of the world; a computer seat's stays as it is.
CardTrans ToWorldCardArrange(const SceneObject& form, const CardTrans& place, EUnit unit);

}  // namespace CardMoves
}  // namespace Main

/*
 * Builds the tween sequences that carry cards between places. Moves to a pile combine Fly, which
 * shifts and scales, with Turn, which times the rotation by whether the card changes its visible
 * side. Moves into the human's fan pose the card afresh at each step through PoseOnFan. Fly moves
 * in the space of the card's parent, so `place.pos` has to be given for that parent.
 */
#include "table/middle/CardMoves.h"

#include "engine/animation/Tweens.h"
#include "table/arrange/TransformUtils.h"
#include "table/card/ViewCard.h"
#include "table/middle/TableTweenIds.h"

namespace Main::CardMoves {
namespace {

using TransformUtils::FanRadius;

// Shares of a flight.
constexpr float TurnStart = 0.1F;
// A flight of 0.5 that changes the visible side turns from 0.05 to 0.25, so the card lies right
// for the second half.
constexpr float TurnLength = 0.4F;

using RotateTween = Tween (*)(SceneObject&, Vec3, float);

Sequence NewMove(ViewCard& view) {
    return TableTweenIds::Restart(TableTweenIds::Of(view.GetCard()), view);
}

Sequence Fly(ViewCard& view, const CardTrans& place, float duration) {
    return NewMove(view)
        .Append(Tweens::LocalMove(view.Owner(), place.pos, duration))
        .Join(Tweens::Scale(view.Owner(), place.scale, duration));
}

Sequence FlyStraightening(ViewCard& view, const CardTrans& place, float duration) {
    // The x and y angles are kept as they stand now, so only the roll about z is taken out, early
    // in the flight.
    const Vec3 angles = view.Owner().EulerAngles();
    return Fly(view, place, duration)
        .Insert(0, Tweens::Rotate(view.Owner(), {angles.x, angles.y, 0}, TurnLength * duration));
}

Sequence Turn(const Sequence& move, ViewCard& view, RotateTween rotate, Vec3 to, bool isFaceUp, float duration) {
    if (isFaceUp == view.ShowsFace()) return move.Insert(0, rotate(view.Owner(), to, duration));
    return move.Insert(TurnStart * duration, rotate(view.Owner(), to, TurnLength * duration));
}

Vec3 WithSide(Vec3 rot, bool isFaceUp) {
    // The half turn stands on the right, so it goes about the card's own up axis, whatever `rot`
    // is.
    return ToEuler(Euler(rot) * AngleAxis(isFaceUp ? 0 : 180, Axis::Up));
}

/// Puts a card of the human's hand `t` of the way from `from` to `to`, a point of the hand pile at rest.
void PoseOnFan(SceneObject& card, Vec3 from, Vec3 to, Vec3 angles, float t, bool inWorld) {
    if (inWorld) {
        // The seat carries the target point, so that a turn of the hand pile itself does not shift
        // it. The card must already be a child of that pile.
        const SceneObject& seat = *card.Parent()->Parent();
        card.SetPosition(Lerp(from, seat.TransformPoint(to), t));
        card.SetEulerAngles(angles);
    } else {
        card.SetLocalPosition(Lerp(from, to, t));
        card.SetLocalEulerAngles(angles);
    }
}

}  // namespace

Sequence LocalMoveCard(ViewCard& view, const CardTrans& place, bool isFaceUp, float duration) {
    const Sequence move = Fly(view, place, duration);
    return Turn(move, view, Tweens::LocalRotate, WithSide(place.rot, isFaceUp), isFaceUp, duration);
}

Sequence LocalMoveCard_RotFlip(ViewCard& view, const CardTrans& place, bool isFaceUp, float duration) {
    const Sequence move = FlyStraightening(view, place, duration);
    return Turn(move, view, Tweens::LocalRotate, WithSide(place.rot, isFaceUp), isFaceUp, duration);
}

Sequence MoveCard(ViewCard& view, const CardTrans& place, bool isFaceUp, float duration) {
    // `place.rot` is used as it comes, without WithSide, so for a face-down card it must hold the
    // half turn already. `isFaceUp` only chooses the timing.
    return Turn(FlyStraightening(view, place, duration), view, Tweens::Rotate, place.rot, isFaceUp, duration);
}

Sequence PlayerHandMoveCard(ViewCard& view, const CardTrans& place, float duration, bool isResetParentRot) {
    SceneObject& card = view.Owner();
    const Vec3 startPos = isResetParentRot ? card.Position() : card.LocalPosition();
    // Brings 350 to -10, so that the way to 10 leads over 0 and not round the far side.
    const float startAngle = DeltaAngle(0, (isResetParentRot ? card.EulerAngles() : card.LocalEulerAngles()).z);
    const Vec3 startScale = card.LocalScale();

    const Sequence move = NewMove(view);
    move.SetLate();
    return move.Append(Tweens::Progress(&card, duration, [=, &card](float t) {
        const CardTrans arc = TransformUtils::CalculatePosAndRot(-Lerp(startAngle, place.rot.z, t), FanRadius);
        card.SetLocalScale(Lerp(startScale, Vec3(1), t));
        PoseOnFan(card, startPos, TransformUtils::FixedPosUp(FanRadius, place.pos, arc.pos), arc.rot, t,
                  isResetParentRot);
    }));
}

// Extends the caller's sequence instead of starting one. `start` is handed in, as the card may
// have moved by the time this part plays.
void HandDirMove(const Sequence& sequence, ViewCard& view, const CardTrans& start, Vec3 rot, float duration,
                 bool isResetParentRot) {
    SceneObject& card = view.Owner();
    // Only `rot.z` counts; the end position and rotation both follow from it.
    const CardTrans end = TransformUtils::CalculatePosAndRot(-rot.z, FanRadius);
    sequence.Append(Tweens::Progress(&card, duration, [=, &card](float t) {
        card.SetLocalScale(Lerp(start.scale, Vec3(1), t));
        PoseOnFan(card, start.pos, end.pos, ToEuler(glm::slerp(Euler(start.rot), Euler(end.rot), t)), t,
                  isResetParentRot);
    }));
}

CardTrans ToWorldCardArrange(const SceneObject& form, const CardTrans& place, EUnit unit) {
    constexpr float FanDrop = 700;
    if (unit != UnitExt::Human) return {place.pos, place.rot};
    // A `place.pos` with a y of 100 enters the form's transform as -600. The scale of `place` is
    // not passed on.
    return {form.TransformPoint(place.pos - FanDrop * Axis::Up), place.rot};
}

}  // namespace Main::CardMoves

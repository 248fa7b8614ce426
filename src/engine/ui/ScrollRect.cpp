/*
 * Scrolls by writing the content's anchored position, kept between the two extremes that Limits
 * works out afresh from the current layout. A drag sets the position at once, while the wheel only
 * adds to a travel that is still to be made. LateUpdate runs after that: during a drag it measures
 * the velocity, otherwise Coast spends velocity and wheel travel and pulls any overshoot back. It
 * then compares the position with that of the last frame, so a move from any source is signalled,
 * at most once a frame.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/Time.h"
#include "engine/scene/Builder.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScreenSpace.h"

namespace Engine {
namespace {

// Rates of exponential decay, in 1/s.
constexpr float Friction = 2.2F;
constexpr float SpringBack = 12;
constexpr float OvershootBraking = 30;
constexpr float WheelGlide = 18;
constexpr float VelocityTracking = 20;

constexpr float UnitsPerNotch = 150;
constexpr float RestSpeed = 5;
constexpr float RestDistance = 0.5F;

/// The share of something that decays away in `seconds`.
float Decayed(float rate, float seconds) {
    // The exponential makes motion independent of the frame rate: two steps of half the time leave
    // as much as one whole step.
    return 1 - std::exp(-rate * seconds);
}

/// How far the content gives way to a pull past its end: ever less, and never a whole view.
float RubberBand(float pull, float viewSize) {
    constexpr float Give = 0.55F;
    // Keeps the sign of the pull and is 0 for none. In a view of 100 units, a pull of 100 gives 55
    // * 100 / 155 = 35.5.
    return pull * Give * viewSize / (std::abs(pull) * Give + viewSize);
}

}  // namespace

Builder ScrollRect::BuildViewport() {
    const Builder window = Builder(Owner()).Child("Viewport").Stretch().With<RectMask>();
    const Builder sheet = window.Child("Content");
    if (vertical) {
        // The pivot matters beyond placement: Coast rests content that is shorter than the view by
        // it, here against the top edge.
        sheet.Anchors(Anchor::TopLeft, Anchor::TopRight).Pivot(Anchor::Top);
    } else {
        sheet.Anchors(Anchor::BottomLeft, Anchor::TopLeft).Pivot(Anchor::Left);
    }
    viewport = *window;
    content = *sheet;
    return sheet;
}

const SceneObject& ScrollRect::View() const {
    return viewport ? *viewport : Owner();
}

Rect ScrollRect::Limits() const {
    // In the space of the content's parent, which is the viewport or lies within it, neither turned nor scaled.
    Vec2 origin = content->LocalPosition();
    // Adds up the offsets of whatever lies between the content and the view, so the limits also
    // hold when the content is not a direct child.
    for (const auto* above = content->Parent(); above && above != &View(); above = above->Parent()) {
        origin += Vec2(above->LocalPosition());
    }
    const Vec2 scale = content->LocalScale();
    // The anchored position and the place in the view differ by an amount that scrolling does not
    // change, so limits found in the view's space can be carried over to anchored positions.
    const Vec2 shift = content->AnchoredPosition() - origin;
    const Rect& view = View().LocalRect();
    // At the highest position the lower left edges of content and view meet, at the lowest the
    // upper right ones. With no shift, a view from 0 to 100 and content from 0 to 300 give 0 and
    // -200. Content smaller than the view makes lowest exceed highest, hence a negative size.
    const Vec2 highest = shift + view.min - content->LocalRect().min * scale;
    const Vec2 lowest = shift + view.max - content->LocalRect().max * scale;
    return {lowest, highest};
}

bool ScrollRect::Scrolls(int axis, const Rect& limits) const {
    // The size of the limits is the content's excess over the view, so a negative one fails here
    // too. This check also guards the divisions by that size.
    return (axis == 0 ? horizontal : vertical) && limits.Size()[axis] > RestDistance;
}

Vec2 ScrollRect::GetNormalizedPosition() const {
    // An axis that does not scroll reports the left or top end.
    Vec2 position{0, 1};
    if (!content) return position;
    const Rect limits = Limits();
    for (const int axis : {0, 1}) {
        if (Scrolls(axis, limits))
            position[axis] = (limits.max - content->AnchoredPosition())[axis] / limits.Size()[axis];
    }
    return position;
}

void ScrollRect::SetNormalizedPosition(int axis, float position) {
    if (!content) return;
    RebuildLayout(*content);  // Its items may have been added in this very frame.
    const Rect limits = Limits();
    if (!Scrolls(axis, limits)) return;
    Vec2 anchored = content->AnchoredPosition();
    anchored[axis] = Lerp(limits.max[axis], limits.min[axis], Clamp01(position));
    content->SetAnchoredPosition(anchored);
    // Otherwise a running fling or wheel glide would carry the content away from the position just
    // set.
    velocity[axis] = wheelTravel[axis] = 0;
}

void ScrollRect::OnGrab(const PointerEvent& /*event*/) {
    // Pressing on moving content stops it where it is.
    velocity = wheelTravel = Vec2(0);
}

void ScrollRect::OnBeginDrag(const PointerEvent& /*event*/) {
    dragging = static_cast<bool>(content);
    // Resetting lastPosition keeps movement from before the drag out of the first velocity sample.
    if (dragging) dragStart = lastPosition = content->AnchoredPosition();
}

void ScrollRect::OnDrag(const PointerEvent& event) {
    // Both points are taken in the view's space, which stays put while the content slides.
    const auto from = ScreenToLocalPoint(View(), event.pressPosition);
    const auto to = ScreenToLocalPoint(View(), event.position);
    if (!dragging || !content || !from || !to) return;

    const Rect limits = Limits();
    Vec2 position = content->AnchoredPosition();
    for (const int axis : {0, 1}) {
        if (!Scrolls(axis, limits)) continue;
        // Measured from the start of the drag and not from the current position, so the give of
        // the rubber band does not build up from event to event.
        const float wanted = (dragStart + *to - *from)[axis];
        const float allowed = glm::clamp(wanted, limits.min[axis], limits.max[axis]);
        position[axis] = allowed + RubberBand(wanted - allowed, View().Size()[axis]);
    }
    content->SetAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(const PointerEvent& /*event*/) {
    dragging = false;
}

void ScrollRect::OnWheel(const PointerEvent& event) {
    // Most wheels turn one way only, so that way also scrolls a sideways list.
    const Vec2 notches = vertical ? -event.wheel : Vec2(event.wheel.y - event.wheel.x, 0);
    // The wheel takes over from a fling, while quick notches add up in the travel.
    velocity = Vec2(0);
    wheelTravel += notches * UnitsPerNotch;
}

void ScrollRect::OnDisable() {
    dragging = false;
    velocity = wheelTravel = Vec2(0);
}

void ScrollRect::LateUpdate() {
    const float seconds = Time::Delta(EClock::Unscaled);
    // The velocity below divides by the time passed, so a frame without any is skipped.
    if (!content || seconds <= 0) return;
    if (dragging) {
        const Vec2 current = (content->AnchoredPosition() - lastPosition) / seconds;
        // Smooths out jerky pointer input. At 60 frames a second each frame moves the velocity 1 -
        // exp(-20 / 60) = 28% of the way to the latest speed, and what it has reached on release
        // becomes the fling.
        velocity = Lerp(velocity, current, Decayed(VelocityTracking, seconds));
    } else {
        Coast(seconds);
    }
    // The exchange stores the new position in every frame, moved or not, as the base for the next
    // comparison and velocity sample.
    if (std::exchange(lastPosition, content->AnchoredPosition()) != content->AnchoredPosition()) {
        onValueChanged.Emit(GetNormalizedPosition());
    }
}

void ScrollRect::Coast(float seconds) {
    Rect limits = Limits();
    Vec2 position = content->AnchoredPosition();
    for (const int axis : {0, 1}) {
        if (!(axis == 0 ? horizontal : vertical)) continue;
        // Content that is smaller than the view rests where its pivot says.
        if (limits.Size()[axis] < 0) {
            // Here min exceeds max, which clamp does not allow, so both collapse to one resting
            // point. For content of 40 in a view of 100, limits of 60 and 0 become 60 with a pivot
            // of 1 (upper edges meet) and 0 with a pivot of 0.
            limits.min[axis] = limits.max[axis] = Lerp(limits.max[axis], limits.min[axis], content->Pivot()[axis]);
        }
        const auto inside = [&](float value) { return glm::clamp(value, limits.min[axis], limits.max[axis]); };
        float& at = position[axis];

        float& travel = wheelTravel[axis];
        // Cuts the travel at the ends, so the wheel alone never overshoots, and drops a remainder
        // too small to see.
        travel = std::abs(travel) < RestDistance ? 0 : inside(at + travel) - at;
        // A notch of 150 units moves 1 - exp(-18 / 60) = 26% in the first frame at 60 frames a
        // second, about 39 units, and leaves 111 for later ones.
        const float glide = travel * Decayed(WheelGlide, seconds);
        travel -= glide;
        at += glide + velocity[axis] * seconds;

        const float overshoot = at - inside(at);
        // Decay alone would never quite arrive, so the last half unit is closed in one step.
        at -= std::abs(overshoot) < RestDistance ? overshoot : overshoot * Decayed(SpringBack, seconds);
        // Past an end the velocity dies much faster, so a fling only bulges over the edge before
        // it springs back.
        velocity[axis] *= 1 - Decayed(overshoot == 0 ? Friction : OvershootBraking, seconds);
        if (std::abs(velocity[axis]) < RestSpeed) velocity[axis] = 0;
    }
    content->SetAnchoredPosition(position);
}

}  // namespace Engine

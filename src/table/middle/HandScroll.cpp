/*
 * Turns the hand pile about the fan's centre and keeps the scroll value only in the pile's own z
 * angle, from which `CurValue` reads it back. A drag sets `speed` by its last step; once
 * `controlling` is off, `Update` first lets that speed run down and only then pulls the pile back
 * inside its limits. Drags and coasting do not turn the pile while a tween under `resetId` or
 * `sortId` runs.
 */
#include "table/middle/HandScroll.h"

#include "table/TableLayout.h"
#include "table/arrange/ArrangeStrategies.h"
#include "table/arrange/TransformUtils.h"
#include "table/middle/TableTweenIds.h"

namespace Main {
namespace {

using enum EAnimationGroup::Battle;
using TransformUtils::FanRadius;

/// The share of its speed that a coasting hand keeps from frame to frame.
constexpr float HandRotateSpeedDump = 0.9F;
constexpr float SlowestSpeed = 0.1F;
/// The share of a drag that the hand follows beyond a limit.
constexpr float OverLimitDrag = 0.2F;
/// The share of the way back to a limit that one frame covers.
constexpr float SpringBack = 0.2F;
constexpr float LimitTolerance = 1;

}  // namespace

void HandScroll::Awake() {
    const float halfWidth = FlexibleCircleArrangeStrategy::HalfWidthShare * TableLayout::ScaledScreenWidth();
    halfTotalAngle = glm::degrees(std::asin(halfWidth / FanRadius));
    resetId = TableTweenIds::Of(Battle_ResetHandRotate);
    sortId = TableTweenIds::Of(Battle_SortHand_Unit, UnitExt::Human);
}

void HandScroll::Update() {
    HandRotateUpdate(Time::Delta());
}

float HandScroll::CurValue() const {
    return FanRadius * DeltaAngle(0, Owner().LocalEulerAngles().z);
}

void HandScroll::SetCurValue(float value) {
    SetPosAndRot(value / -FanRadius);
}

void HandScroll::SetPosAndRot(float angle) {
    const CardTrans pose = TransformUtils::CalculatePosAndRot(angle, FanRadius, 0, {}, true);
    Owner().SetLocalPosition(pose.pos);
    Owner().SetLocalEulerAngles(pose.rot);
}

void HandScroll::RotatePlayerHand(float delta, float deltaTime) {
    if (Tweens::IsTweening(resetId) || Tweens::IsTweening(sortId)) return;
    const float step = CheckOverLimit() ? -delta * OverLimitDrag : -delta;
    speed = deltaTime > 0 ? step / deltaTime : 0;
    SetCurValue(CurValue() + step);
}

void HandScroll::UpdateHandRotateLimit(float first, float last) {
    // With half the arc at 20 degrees, a first card at 30 allows a turn of -10 and a last card at
    // -30 one of +10, each times the radius. A hand within the arc gets 0 for both.
    negRotLengthLimit = std::min(0.F, FanRadius * (halfTotalAngle - first));
    posRotLengthLimit = std::max(0.F, FanRadius * (-halfTotalAngle - last));
}

Tween HandScroll::ResetHandRotateTween(float first, float last, float duration) {
    UpdateHandRotateLimit(first, last);
    Tweens::Kill(resetId);
    const float start = CurValue();
    return Tweens::Progress(this, duration, [this, start](float t) { SetCurValue(start * (1 - t)); }).SetId(resetId);
}

void HandScroll::Reset() {
    negRotLengthLimit = posRotLengthLimit = speed = 0;
    controlling = false;
    SetCurValue(0);
}

bool HandScroll::CheckOverLimit() const {
    const float value = CurValue();
    return value - posRotLengthLimit > LimitTolerance || negRotLengthLimit - value > LimitTolerance;
}

void HandScroll::HandRotateUpdate(float deltaTime) {
    if (controlling) return;
    if (std::abs(speed) > SlowestSpeed) {
        DumpSpeed(deltaTime);
    } else if (CheckOverLimit()) {
        LimitBack();
    }
}

void HandScroll::DumpSpeed(float deltaTime) {
    speed *= HandRotateSpeedDump;
    // Negated, because `RotatePlayerHand` takes a drag to the right and turns it back into a step
    // of `speed * deltaTime`. Beyond a limit it also cuts the speed to a fifth.
    RotatePlayerHand(-speed * deltaTime, deltaTime);
}

void HandScroll::LimitBack() {
    speed = 0;
    // 100 units past a limit become 80, then 64, until `LimitTolerance` ends the pull.
    SetCurValue(Lerp(CurValue(), IsOverNeg() ? negRotLengthLimit : posRotLengthLimit, SpringBack));
}

}  // namespace Main

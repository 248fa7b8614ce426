/*
 * Flies a trail along curved hops between seat heads, then parks it for reuse. The manager takes a
 * parked trail from the starting seat's queue or makes a new one, and the trail returns itself to
 * that queue after its rests. Both check CanFly first, because the later steps use the first seat
 * and the table form unchecked.
 */
#include "table/effects/PlayOrderTrail.h"

#include "common/EAnimationGroup.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/animation/Tweens.h"
#include "engine/core/Delay.h"
#include "engine/scene/Template.h"
#include "table/effects/Bezier.h"
#include "table/form/BattleForms.h"
#include "table/middle/BattleMiddleUIForm.h"

namespace Main {
namespace {

constexpr float HopSeconds = 0.3F;
constexpr auto FinishTime = 500ms;
constexpr auto RestTime = 5000ms;

bool CanFly(std::span<const EUnit> rotates) {
    return rotates.size() >= 2 && MiddleUIForm();
}

Vec3 HeadPosition(EUnit unit) {
    return MiddleUIForm()->UnitHeadRT(unit)->Position();
}

}  // namespace

PlayOrderTrail::PlayOrderTrail(ParticleSystem& finishPS) : finishPS(finishPS) {}

Task<> PlayOrderTrail::PlayUnitRotateAnim(std::vector<EUnit> rotates) {
    if (!CanFly(rotates)) co_return;
    const auto id = EnumName(EAnimationGroup::Battle::Battle_PlayUnitRotate);
    // The id is shared by all trails, so this also ends a flight that another trail began.
    Tweens::Kill(id);
    MoveTrail(rotates.front());
    // Activated only after the move, because the tail leaves particles by distance and the jump to
    // the first head should not draw a streak.
    SetTrailActive(true);

    const auto flight = Tweens::NewSequence(this).SetId(id);
    for (std::size_t i = 1; i < rotates.size(); ++i) {
        const auto [startCtrl, endCtrl] = PlayUnitRotateCtrl(rotates[i - 1], rotates[i]);
        const Bezier<Vec3> hop{HeadPosition(rotates[i - 1]), startCtrl, endCtrl, HeadPosition(rotates[i])};
        // `hop` is captured by value, as the loop's own copy is gone before the tween runs.
        const auto move = [this, hop](float progress) { Owner().SetPosition(hop.At(progress)); };
        flight.Append(Tweens::Progress(this, HopSeconds, move).SetEase(EEase::Linear));
    }
    co_await flight;
    finishPS->Play();
    // Not awaited, so the caller's task ends on landing and not 5.5 seconds later.
    WaitToRecycle().Forget();
}

void PlayOrderTrail::MoveTrail(EUnit moveTo) {
    if (moveTo != EUnit::None) Owner().SetPosition(HeadPosition(moveTo));
}

void PlayOrderTrail::SetTrailActive(bool isActive) {
    Owner().SetActive(isActive);
}

std::pair<Vec3, Vec3> PlayOrderTrail::PlayUnitRotateCtrl(EUnit from, EUnit to) {
    // From the middle of the table to each seat. A hop leaves along the table's edge, and comes in from this side.
    constexpr std::array<Vec3, UnitExt::Count> Outwards{{{0, -1, 0}, {-1, 0, 0}, {0, 1, 0}, {1, 0, 0}}};
    const Vec3 outwards = Outwards.at(static_cast<std::size_t>(from));
    const Vec3 clockwise{outwards.y, -outwards.x, 0};
    // From seat 0 clockwise to seat 1, the hop leaves along (-1, 0) and its last control point
    // lies one unit below seat 1's head. A hop to the opposite seat takes the other branch and
    // leaves along (1, 0).
    return {to == UnitExt::Next(from, EPlayOrder::Clockwise) ? clockwise : -clockwise, outwards};
}

Task<> PlayOrderTrail::WaitToRecycle() {
    co_await Delay(FinishTime);
    SetTrailActive(false);
    // The table is looked up again because it may have gone during the delay.
    if (const auto table = MiddleUIForm()) Owner().SetPosition(table->UnitHandPile(unit)->Position());
    co_await Delay(RestTime);
    manager->Unspawn(unit, *this);
}

Task<> PlayOrderTrailManager::PlayUnitRotateAnim(std::vector<EUnit> rotates) {
    if (!CanFly(rotates)) return {};
    auto& parked = waitingTrails.at(static_cast<std::size_t>(rotates.front()));
    if (parked.empty()) return NewTrail(rotates.front()).PlayUnitRotateAnim(rotates);
    const auto trail = parked.front();
    // Taken out before it flies, so no second call can pick the same trail.
    parked.pop_front();
    return trail->PlayUnitRotateAnim(rotates);
}

PlayOrderTrail& PlayOrderTrailManager::NewTrail(EUnit unit) {
    auto& trail = *Template::Find("PlayOrderTrail").Instantiate(&Owner()).Get<PlayOrderTrail>();
    trail.manager = this;
    trail.unit = unit;
    trail.MoveTrail(unit);
    return trail;
}

void PlayOrderTrailManager::Unspawn(EUnit unit, PlayOrderTrail& trail) {
    waitingTrails.at(static_cast<std::size_t>(unit)).emplace_back(trail);
}

void PlayOrderTrailManager::ResetForNewGame() {
    for (auto* trail : Owner().GetAllInChildren<PlayOrderTrail>()) trail->Owner().DestroyNow();
    waitingTrails = {};
}

}  // namespace Main

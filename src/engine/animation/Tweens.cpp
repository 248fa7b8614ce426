/*
 * Turns getters and setters into tweens and registers each with the TweenPlayer service, whose
 * list the kill and query functions search as well. The property functions go through `Property`,
 * `OneAxis` or `Turn` to `Create`, which stores a begin closure. That closure runs later: it reads
 * the start value and returns a second closure that applies the progress. Both hold the scene
 * object by reference and name it as the target, so they may run only while it lives.
 */
#include "engine/animation/Tweens.h"

#include <algorithm>

#include "engine/animation/TweenState.h"
#include "engine/core/Runtime.h"

namespace Engine::Tweens {
namespace {

using Detail::TweenPlayer;
using Detail::TweenState;

constexpr int X = 0;
constexpr int Y = 1;

// The service's list shares ownership, so a tween stays alive when the caller drops its handle.
// The pointer is returned by value, since a later addition may move the list's elements.
std::shared_ptr<TweenState> Start(const Object* target, float duration) {
    return Service<TweenPlayer>().tweens.emplace_back(std::make_shared<TweenState>(target, duration));
}

template <class T>
using Getter = T (SceneObject::*)() const;
template <class T>
using Setter = void (SceneObject::*)(T);

template <class T>
Tween Property(SceneObject& object, Getter<T> get, Setter<T> set, T to, float duration) {
    return Value(
        &object, [&object, get] { return (object.*get)(); }, [&object, set](T value) { (object.*set)(value); }, to,
        duration);
}

/// Leaves the other axes to whatever else moves them.
template <class T>
Tween OneAxis(SceneObject& object, Getter<T> get, Setter<T> set, int axis, float to, float duration) {
    // The whole value is read afresh at every step, so tweens of X and Y on one object can
    // overlap. A vector kept from the start would undo the other tween's progress.
    const auto setAxis = [&object, get, set, axis](float value) {
        T whole = (object.*get)();
        whole[axis] = value;
        (object.*set)(whole);
    };
    return Value(&object, [&object, get, axis] { return (object.*get)()[axis]; }, setAxis, to, duration);
}

/// Each angle goes its own shortest way, so that a card turning over keeps its upright axis.
Tween Turn(SceneObject& object, Getter<Vec3> get, Setter<Vec3> set, Vec3 to, float duration) {
    // The turn is measured once, at the start, and then scaled. From 350 to 10 degrees it is 20,
    // so half way shows 360 and the end shows 370, which is the same direction as 10.
    return Create(&object, duration, [&object, get, set, to]() -> Apply {
        const Vec3 from = (object.*get)();
        const Vec3 turn{DeltaAngle(from.x, to.x), DeltaAngle(from.y, to.y), DeltaAngle(from.z, to.z)};
        return [&object, set, from, turn](float t) { (object.*set)(from + turn * t); };
    });
}

template <class Predicate>
void KillWhere(bool complete, Predicate matches) {
    // `Kill` may run callbacks that start tweens; those are not visited, as the visit covers just
    // the tweens present when it began.
    Service<TweenPlayer>().ForEachFree([&](TweenState& tween) {
        if (matches(tween)) tween.Kill(complete);
    });
}

template <class Predicate>
bool AnyWhere(Predicate matches) {
    // `IsFree` also rules out killed tweens, so one that is still in the list after its kill does
    // not count as running.
    return std::ranges::any_of(Service<TweenPlayer>().tweens,
                               [&](const auto& tween) { return tween->IsFree() && matches(*tween); });
}

}  // namespace

Tween Create(const Object* target, float duration, Begin begin) {
    const auto state = Start(target, duration);
    state->begin = std::move(begin);
    return Tween(state).SetEase(EEase::OutQuad);
}

// Begins with no length, and leaves `begin` empty because a sequence has parts in its place.
Sequence NewSequence(const Object* target) {
    return Sequence(Start(target, 0));
}

Tween Progress(const Object* target, float duration, Apply apply) {
    // There is no start value to read, so beginning just hands out a copy of `apply`.
    return Create(target, duration, [apply = std::move(apply)] { return apply; });
}

Tween Move(SceneObject& object, Vec3 to, float duration) {
    return Property(object, &SceneObject::Position, &SceneObject::SetPosition, to, duration);
}

Tween LocalMove(SceneObject& object, Vec3 to, float duration) {
    return Property(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, to, duration);
}

Tween LocalMoveX(SceneObject& object, float to, float duration) {
    return OneAxis(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, X, to, duration);
}

Tween LocalMoveY(SceneObject& object, float to, float duration) {
    return OneAxis(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, Y, to, duration);
}

Tween AnchorMove(SceneObject& object, Vec2 to, float duration) {
    return Property(object, &SceneObject::AnchoredPosition, &SceneObject::SetAnchoredPosition, to, duration);
}

Tween AnchorMoveX(SceneObject& object, float to, float duration) {
    return OneAxis(object, &SceneObject::AnchoredPosition, &SceneObject::SetAnchoredPosition, X, to, duration);
}

Tween AnchorMoveY(SceneObject& object, float to, float duration) {
    return OneAxis(object, &SceneObject::AnchoredPosition, &SceneObject::SetAnchoredPosition, Y, to, duration);
}

Tween SizeDelta(SceneObject& object, Vec2 to, float duration) {
    return Property(object, &SceneObject::SizeDelta, &SceneObject::SetSizeDelta, to, duration);
}

Tween Scale(SceneObject& object, Vec3 to, float duration) {
    return Property<Vec3>(object, &SceneObject::LocalScale, &SceneObject::SetLocalScale, to, duration);
}

Tween Scale(SceneObject& object, float to, float duration) {
    return Scale(object, Vec3(to), duration);
}

Tween Rotate(SceneObject& object, Vec3 to, float duration) {
    return Turn(object, &SceneObject::EulerAngles, &SceneObject::SetEulerAngles, to, duration);
}

Tween LocalRotate(SceneObject& object, Vec3 to, float duration) {
    return Turn(object, &SceneObject::LocalEulerAngles, &SceneObject::SetLocalEulerAngles, to, duration);
}

Tween LocalRotateBy(SceneObject& object, Vec3 degrees, float duration) {
    // The angles are scaled before they become a quaternion. For 720 degrees, a quarter of the way
    // is a half turn, whereas blending between the two end orientations, which are the same, would
    // show no motion. Multiplying on the right makes the turn about the object's own axes.
    return Create(&object, duration, [&object, degrees]() -> Apply {
        const Quat from = object.LocalRotation();
        return [&object, from, degrees](float t) { object.SetLocalRotation(from * Euler(degrees * t)); };
    });
}

void Kill(std::string_view id, bool complete) {
    KillWhere(complete, [id](const TweenState& tween) { return tween.id == id; });
}

void Kill(const Object& target, bool complete) {
    // Targets are compared by address alone, so a tween tied to null never matches.
    KillWhere(complete, [&target](const TweenState& tween) { return tween.target == &target; });
}

void KillAll() {
    KillWhere(false, [](const TweenState&) { return true; });
}

bool IsTweening(std::string_view id) {
    return AnyWhere([id](const TweenState& tween) { return tween.id == id; });
}

bool IsTweening(const Object& target) {
    return AnyWhere([&target](const TweenState& tween) { return tween.target == &target; });
}

void SetCapacity(int tweens, int sequences) {
    // Tweens and sequences share one list, so one reservation covers both.
    Service<TweenPlayer>().tweens.reserve(static_cast<std::size_t>(tweens) + static_cast<std::size_t>(sequences));
}

}  // namespace Engine::Tweens

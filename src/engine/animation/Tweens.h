// Starts tweens, and finds running ones by id or by target. A tween reads its start value when it starts, eases
// quadratically out, and runs on scaled time, unless it is told otherwise.
#pragma once

#include <string_view>

#include "engine/animation/Tween.h"
#include "engine/scene/SceneObject.h"

namespace Engine::Tweens {

/// Shows eased progress, which runs from 0 to 1.
using Apply = std::function<void(float)>;
/// Reads the start values, once the tween starts.
using Begin = std::function<Apply()>;

// The target is what the closures touch: once it is gone, only the kill callbacks still run.
// Null ties the tween to nothing.

Tween Create(const Object* target, float duration, Begin begin);
Sequence NewSequence(const Object* target);
/// Hands its eased progress to `apply`.
Tween Progress(const Object* target, float duration, Apply apply);

/// Takes a value from what `get` gives to `to`.
template <class T, class Get, class Set>
Tween Value(const Object* target, Get get, Set set, T to, float duration) {
    return Create(target, duration, [=]() -> Apply {
        return [set, from = static_cast<T>(get()), to](float t) { set(t == 1 ? to : Lerp(from, to, t)); };
    });
}

Tween Move(SceneObject& object, Vec3 to, float duration);
Tween LocalMove(SceneObject& object, Vec3 to, float duration);
Tween LocalMoveX(SceneObject& object, float to, float duration);
Tween LocalMoveY(SceneObject& object, float to, float duration);
Tween AnchorMove(SceneObject& object, Vec2 to, float duration);
Tween AnchorMoveX(SceneObject& object, float to, float duration);
Tween AnchorMoveY(SceneObject& object, float to, float duration);
Tween SizeDelta(SceneObject& object, Vec2 to, float duration);
Tween Scale(SceneObject& object, Vec3 to, float duration);
Tween Scale(SceneObject& object, float to, float duration);
/// To Euler angles, by the shortest way.
Tween Rotate(SceneObject& object, Vec3 to, float duration);
Tween LocalRotate(SceneObject& object, Vec3 to, float duration);
/// By Euler angles about the object's own axes, which may be more than a full turn.
Tween LocalRotateBy(SceneObject& object, Vec3 degrees, float duration);

/// For anything with `GetColor` and `SetColor`.
template <class Target>
Tween Color(Target& target, Engine::Color to, float duration) {
    const auto set = [&target](Engine::Color color) { target.SetColor(color); };
    return Value(&target, [&target] { return target.GetColor(); }, set, to, duration);
}

/// For anything with `GetAlpha` and `SetAlpha`, or with a colour.
template <class Target>
Tween Fade(Target& target, float to, float duration) {
    if constexpr (requires { target.GetAlpha(); }) {
        const auto set = [&target](float alpha) { target.SetAlpha(alpha); };
        return Value(&target, [&target] { return target.GetAlpha(); }, set, to, duration);
    } else {
        const auto set = [&target](float alpha) { target.SetColor(target.GetColor().WithAlpha(alpha)); };
        return Value(&target, [&target] { return target.GetColor().a; }, set, to, duration);
    }
}

// Tweens inside a sequence are not found. With `complete`, a tween jumps to its end first.
void Kill(std::string_view id, bool complete = false);
void Kill(const Object& target, bool complete = false);
void KillAll();
bool IsTweening(std::string_view id);
bool IsTweening(const Object& target);

/// Makes room ahead of time; more may run.
void SetCapacity(int tweens, int sequences);

}  // namespace Engine::Tweens

/*
 * Turns keyframe curves into changes of an object tree. Each Track method wraps its curve and a
 * setter into a channel, or adds a timed cue, and stretches the clip to cover it. While playing,
 * Sample applies the channels for one moment and RunEvents fires the cues that a time step passed.
 * Both look objects up by path from the given root, so a clip holds no objects itself.
 */
#include "engine/animation/Clip.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/scene/Builder.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace Engine {

// The shared way in for the curve tracks: `set` receives the object and the curve's value at the
// sampled time. Channels run in the order they were added, so of two that set the same property,
// the later one wins.
template <class T, class Set>
Clip::Track Clip::Track::Add(Curve<T> curve, Set set) const {
    // Read the length before the curve is moved into the lambda below; afterwards it would be
    // empty.
    clip.HoldUntil(curve.Length());
    auto apply = [curve = std::move(curve), set](SceneObject& object, float time) { set(object, curve.At(time)); };
    clip.channels.push_back({path, std::move(apply)});
    return *this;
}

Clip::Track Clip::Track::Position(Curve<Vec2> curve) const {
    return Add(std::move(curve), [](Builder object, Vec2 position) { object.At(position); });
}

Clip::Track Clip::Track::X(Curve<float> curve) const {
    // Takes y from the object as it is now, so that an X and a Y track can move the same object
    // independently.
    return Add(std::move(curve), [](Builder object, float x) { object.At(x, object->AnchoredPosition().y); });
}

Clip::Track Clip::Track::Y(Curve<float> curve) const {
    return Add(std::move(curve), [](Builder object, float y) { object.At(object->AnchoredPosition().x, y); });
}

Clip::Track Clip::Track::Size(Curve<Vec2> curve) const {
    return Add(std::move(curve), [](Builder object, Vec2 size) { object.Size(size); });
}

Clip::Track Clip::Track::Scale(Curve<float> curve) const {
    return Add(std::move(curve), [](Builder object, float scale) { object.Scale(scale); });
}

Clip::Track Clip::Track::ScaleXY(Curve<Vec2> curve) const {
    // Only x and y are animated; z is held at 1.
    return Add(std::move(curve), [](Builder object, Vec2 scale) { object.Scale({scale, 1}); });
}

Clip::Track Clip::Track::Turn(Curve<float> curve) const {
    return Add(std::move(curve), [](Builder object, float degrees) { object.Turn(degrees); });
}

Clip::Track Clip::Track::Rotation(Curve<Vec3> curve) const {
    return Add(std::move(curve), [](Builder object, Vec3 degrees) { object->SetLocalEulerAngles(degrees); });
}

Clip::Track Clip::Track::Alpha(Curve<float> curve) const {
    return Add(std::move(curve), [](Builder object, float alpha) { object->GetOrAdd<CanvasGroup>().SetAlpha(alpha); });
}

Clip::Track Clip::Track::Tint(Curve<Color> curve) const {
    return Add(std::move(curve), [](Builder object, Color color) { object.Get<Graphic>().SetColor(color); });
}

Clip::Track Clip::Track::Fill(Curve<float> curve) const {
    return Add(std::move(curve), [](Builder object, float amount) { object.Get<Image>().SetFillAmount(amount); });
}

Clip::Track Clip::Track::Active(Curve<bool> curve) const {
    return Add(std::move(curve), [](Builder object, bool active) { object->SetActive(active); });
}

Clip::Track Clip::Track::PlayParticles(float time) const {
    return Event(time, [](Builder object) { object.Get<ParticleSystem>().Play(); });
}

Clip::Track Clip::Track::Event(float time, Action action) const {
    clip.HoldUntil(time);
    // Keeps the cues sorted by time. upper_bound inserts behind equal times, so events at the same
    // moment run in the order they were added: a new cue at 0.5 goes after an existing one at 0.5.
    clip.cues.insert(std::ranges::upper_bound(clip.cues, time, {}, &Cue::time), {path, time, std::move(action)});
    return *this;
}

// Hangs the callback on the player's own object, path "", and drops the object argument.
Clip& Clip::Event(float time, std::function<void()> callback) {
    (*this)[""].Event(time, [callback = std::move(callback)](SceneObject&) { callback(); });
    return *this;
}

Clip& Clip::HoldUntil(float time) {
    // Can only lengthen: a clip of 1 second stays at 1 after HoldUntil(0.5).
    length = std::max(length, time);
    return *this;
}

Clip& Clip::Loop() {
    looping = true;
    return *this;
}

Clip& Clip::Unscaled() {
    clock = EClock::Unscaled;
    return *this;
}

void Clip::Sample(SceneObject& root, float time) const {
    // The path is resolved on every sample, so an object replaced under the same path is picked
    // up.
    for (const auto& [path, apply] : channels) apply(*Builder(root).Find(path), time);
}

void Clip::RunEvents(SceneObject& root, float from, float to) const {
    for (const auto& [path, time, action] : cues) {
        // `from` is excluded and `to` included, so steps that join never fire a cue twice: one at
        // 0.5 runs in the step 0.4 to 0.5, not in 0.5 to 0.6. A cue at 0 needs a `from` below 0,
        // which ClipPlayer passes at the start. The root is checked for each cue because an
        // earlier action may have destroyed it.
        if (time > from && time <= to && root.IsAlive()) action(*Builder(root).Find(path));
    }
}

}  // namespace Engine

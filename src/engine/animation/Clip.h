// A keyframe animation of an object tree, written in its template:
//
//     using enum EEase;
//     Clip pop;
//     pop["Sign"].Scale({{0, 0}, {0.3, 1, OutBack}, {0.8, 1}, {1, 0, InBack}});
//     pop["Sign/Rays"].Turn({{0, 0}, {1, -90}}).Alpha({{0, 0}, {0.2, 1}, {1, 0}});
//     pop["Sparks"].PlayParticles(0.25);
//     banner.With<Animation>(pop);
#pragma once

#include <functional>
#include <string>

#include "engine/animation/Curve.h"
#include "engine/core/Time.h"

namespace Engine {

class SceneObject;

class Clip {
public:
    using Action = std::function<void(SceneObject&)>;

    /// Adds curves and events for one object. Times are seconds.
    class Track {
    public:
        Track(Clip& clip, std::string path) : clip(clip), path(std::move(path)) {}

        // The anchored position.
        Track Position(Curve<Vec2> curve) const;
        Track X(Curve<float> curve) const;
        Track Y(Curve<float> curve) const;
        Track Size(Curve<Vec2> curve) const;
        Track Scale(Curve<float> curve) const;
        Track ScaleXY(Curve<Vec2> curve) const;
        /// Degrees anticlockwise, through as many turns as the keys say.
        Track Turn(Curve<float> curve) const;
        /// Euler angles.
        Track Rotation(Curve<Vec3> curve) const;
        /// Of the object's canvas group, which is added when missing. The colours of its graphics stay the code's.
        Track Alpha(Curve<float> curve) const;
        /// The colour of the object's graphic.
        Track Tint(Curve<Color> curve) const;
        /// The fill amount of the object's image.
        Track Fill(Curve<float> curve) const;
        Track Active(Curve<bool> curve) const;

        /// Plays the object's particle system, and those below it.
        Track PlayParticles(float time) const;
        Track Event(float time, Action action) const;

    private:
        template <class T, class Set>
        Track Add(Curve<T> curve, Set set) const;

        Clip& clip;
        std::string path;
    };

    /// The track of the object at a path below the player's; "" is the player's own. A path that is not there is an
    /// error when the clip plays.
    Track operator[](std::string path) { return {*this, std::move(path)}; }

    Clip& Event(float time, std::function<void()> callback);
    /// Makes the clip at least this long. Otherwise it ends with its last key or event.
    Clip& HoldUntil(float time);
    Clip& Loop();
    /// Plays while the time scale is 0, as in a popup.
    Clip& Unscaled();

    float Length() const { return length; }
    bool IsLooping() const { return looping; }
    EClock Clock() const { return clock; }

    /// Poses the tree as it is at `time`.
    void Sample(SceneObject& root, float time) const;
    /// Runs the events after `from`, up to and with `to`.
    void RunEvents(SceneObject& root, float from, float to) const;

private:
    struct Channel {
        std::string path;
        std::function<void(SceneObject&, float)> apply;
    };
    struct Cue {
        std::string path;
        float time;
        Action action;
    };

    std::vector<Channel> channels;
    std::vector<Cue> cues;  // By time.
    float length = 0;
    bool looping = false;
    EClock clock = EClock::Scaled;
};

}  // namespace Engine

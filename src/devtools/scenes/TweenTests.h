// Test scenes that show what becomes of callbacks and awaiters when tweens are nested, killed or chained.
#pragma once

#include "common/Main.h"
#include "engine/animation/Tween.h"
#include "engine/scene/SceneObject.h"

namespace Main {

/// Space plays two sequences inside a third, and awaits that; K kills it.
class TestTweenAndTask final : public Component {
public:
    Ref<SceneObject> tf1;
    Ref<SceneObject> tf2;
    /// The last that were built.
    Tween tween1;
    Tween tween2;

private:
    void Update() override { AnswerKeys().Forget(); }
    Task<> AnswerKeys();
    Task<> Play();
};

/// Kills a sequence half way: once when it is created, and two at a time on Space.
class TestTweenKill final : public Component {
public:
    Ref<SceneObject> tf;

private:
    void Awake() override { PlayAndKill().Forget(); }
    void Update() override;
    Task<> PlayAndKill();
};

/// When Space is released, moves its objects into a row and then into a pile, one after the other.
class TestMoreTween final : public Component {
public:
    std::vector<Ref<SceneObject>> transforms;
    /// Of each move, in seconds.
    float duration = 0.5F;

private:
    void Update() override;
    Task<> Play();
};

}  // namespace Main

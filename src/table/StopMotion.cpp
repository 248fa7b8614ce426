/*
 * Brings a whole subtree to rest: coroutines first, then tweens, then particles.
 */
#include "table/StopMotion.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/animation/Tweens.h"

namespace Main {
namespace {

void KillTweens(const SceneObject& object) {
    Tweens::Kill(object);
    // A tween may target a component instead of its object, so both are killed before the walk
    // goes down to the children.
    for (const auto& component : object.Components()) Tweens::Kill(*component);
    for (int i = 0; i < object.ChildCount(); ++i) KillTweens(object.Child(i));
}

}  // namespace

void StopMotion(SceneObject& root) {
    root.CancelTasks();  // First, because killing a tween resumes whatever awaits it.
    KillTweens(root);
    PutOutParticles(root);
}

void PutOutParticles(SceneObject& root) {
    for (auto* particles : root.GetAllInChildren<ParticleSystem>()) {
        particles->Stop();
        particles->Clear();
    }
}

}  // namespace Main

/*
 * Folds every condition for running into one flag, and calls the enable and disable hooks only
 * when it changes.
 */
#include "engine/scene/Component.h"

#include "engine/core/Debug.h"
#include "engine/scene/Scene.h"

namespace Engine {

void Component::SetEnabled(bool value) {
    enabled = value;
    RefreshRunning();
}

// `created` is set before `Awake`, so an `Awake` that throws is not run again.
void Component::Create() {
    if (!IsAlive() || std::exchange(created, true)) return;
    Debug::Guarded([this] { Awake(); });
}

// The flag changes before the hook runs, so a hook that leads back here is not called twice for
// one change.
void Component::RefreshRunning() {
    const bool shouldRun = created && enabled && IsAlive() && owner->activeInHierarchy && !owner->dying;
    if (std::exchange(running, shouldRun) == shouldRun) return;
    if (running) Scene::Current().Schedule(*this);
    Debug::Guarded([this] { running ? OnEnable() : OnDisable(); });
}

}  // namespace Engine

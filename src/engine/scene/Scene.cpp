/*
 * Drives the components' hooks from the runtime's phases, through a list of the running components
 * that still want calls. `Schedule` adds to it, and `RunDestruction` strikes off at the end what
 * has stopped or has no updates. Destruction is put off to that phase too, so pointers held by a
 * running hook or loop stay valid until then.
 */
#include "engine/scene/Scene.h"

#include "engine/core/Debug.h"

namespace Engine {

Scene::Scene() : top(new SceneObject("")) {
    auto& runtime = Runtime::Current();
    runtime.On(EPhase::Start).Connect(*this, [this] { RunStart(); });
    runtime.On(EPhase::Update).Connect(*this, [this] { RunHook(&Component::Update, &Component::wantsUpdate); });
    runtime.On(EPhase::LateUpdate).Connect(*this, [this] {
        RunStart();  // What this frame's updates made is started before it is first drawn.
        RunHook(&Component::LateUpdate, &Component::wantsLateUpdate);
    });
    runtime.On(EPhase::Destruction).Connect(*this, [this] { RunDestruction(); });
    runtime.OnShutdown().Connect(*this, [this] { DestroyAll(); });
}

// While `openBuilds` is above zero, `Attach` runs no hooks. If `build` throws, the half-built tree
// is destroyed and the error goes on to the caller.
void Scene::BuildTree(SceneObject& root, const std::function<void()>& build) {
    ++openBuilds;
    try {
        build();
    } catch (...) {
        --openBuilds;
        root.DestroyNow();
        throw;
    }
    if (--openBuilds > 0) return;  // A template inside another wakes with the outer one.

    // Two passes, so that every `Awake` in the tree has run before the first `OnEnable`.
    const auto components = root.AllComponents();
    for (auto* component : components) component->Create();
    for (auto* component : components) component->RefreshRunning();
}

void Scene::Schedule(Component& component) {
    if (!std::exchange(component.scheduled, true)) scheduled.emplace_back(component);
}

// Both loops go by index, because a hook may schedule more components.
void Scene::RunStart() {
    for (std::size_t i = 0; i < scheduled.size(); ++i) {
        auto* component = scheduled[i].Get();
        if (!component || !component->running || std::exchange(component->started, true)) continue;
        Debug::Guarded([component] { component->Start(); });
    }
}

// A component enabled during Update joins the end of the list, but is skipped here until
// `RunStart` has started it. It then gets its LateUpdate in the same frame.
void Scene::RunHook(void (Component::*hook)(), bool Component::* wanted) {
    for (std::size_t i = 0; i < scheduled.size(); ++i) {
        auto* component = scheduled[i].Get();
        if (!component || !component->running || !component->started || !(component->*wanted)) continue;
        Debug::Guarded([=] { (component->*hook)(); });
    }
}

void Scene::RunDestruction() {
    // By index, because a hook may doom more objects, which then go in the same pass.
    for (std::size_t i = 0; i < doomed.size(); ++i) {
        if (auto* object = doomed[i].Get()) object->DestroyNow();
    }
    doomed.clear();
    // The list is emptied before its objects are freed, so a destructor never meets it half
    // cleared.
    std::exchange(ended, {}).clear();

    std::erase_if(scheduled, [](const Ref<Component>& entry) {
        auto* component = entry.Get();
        if (!component) return true;
        // The flag must match the list: cleared here, it lets `Schedule` add the component again
        // when it is next enabled. One that overrides neither update leaves once both defaults
        // have run.
        component->scheduled = component->running && (component->wantsUpdate || component->wantsLateUpdate);
        return !component->scheduled;
    });
}

// Destroys the newest roots first, each taking itself out of the list, and then frees everything
// at once.
void Scene::DestroyAll() {
    while (top->ChildCount() > 0) top->children.back()->DestroyNow();
    Scope::CancelAll();
    RunDestruction();
}

}  // namespace Engine

// The tree of every scene object, and the frame's calls into their components.
#pragma once

#include <functional>

#include "engine/core/Runtime.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

class Scene : public Object {
public:
    Scene();
    static Scene& Current() { return Service<Scene>(); }

    /// The objects that have no parent.
    std::span<SceneObject* const> Roots() const { return top->Children(); }

    /// The first `T` on an active object, or null.
    template <class T>
    T* FindActive() const {
        for (auto* component : top->AllComponents()) {
            auto* match = dynamic_cast<T*>(component);
            if (match && component->Owner().IsActiveInHierarchy()) return match;
        }
        return nullptr;
    }

    /// Runs `build`, holding back the creation hooks of the components that it adds until it has returned.
    void BuildTree(SceneObject& root, const std::function<void()>& build);

    /// Emitted after objects have been destroyed and before their memory is freed.
    Signal<> objectsEnded;

private:
    friend class SceneObject;
    friend class Component;

    void Schedule(Component& component);
    void RunStart();
    void RunHook(void (Component::*hook)(), bool Component::* wanted);
    void RunDestruction();
    void DestroyAll();

    std::unique_ptr<SceneObject> top;
    std::vector<Ref<Component>> scheduled;
    std::vector<Component*> refreshing;
    std::vector<Ref<SceneObject>> doomed;
    std::vector<std::unique_ptr<Object>> ended;
    int openBuilds = 0;
};

}  // namespace Engine

// A piece of behaviour or looks on a scene object.
#pragma once

#include <cstdint>

#include "engine/core/Object.h"

namespace Engine {

class CanvasElement;
class SceneObject;

/// An error thrown by a hook is logged, and the frame goes on.
class Component : public Object {
public:
    /// The object that carries this component; not yet set in the constructor.
    SceneObject& Owner() const { return *owner; }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Between `OnEnable` and `OnDisable`.
    bool IsActiveAndEnabled() const { return running; }

    /// Spares the canvases a dynamic cast for every component in every frame.
    virtual CanvasElement* AsCanvasElement() { return nullptr; }

protected:
    /// Creation: when the component is added or, in a template, once the whole tree is built, parents first.
    /// It runs on inactive objects too.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the first `Update`.
    virtual void Start() {}
    // The defaults strike the component off the frame's lists, so an override does not call them.
    virtual void Update() { wantsUpdate = false; }
    virtual void LateUpdate() { wantsLateUpdate = false; }
    virtual void OnDisable() {}
    /// The component's coroutines are already unwound; references to it still hold.
    virtual void OnDestroy() {}

private:
    friend class Scene;
    friend class SceneObject;

    void Create();
    void RefreshRunning();

    SceneObject* owner = nullptr;
    bool enabled = true;
    bool created = false;
    bool running = false;
    bool started = false;
    bool scheduled = false;
    bool wantsUpdate = true;
    bool wantsLateUpdate = true;
};

}  // namespace Engine

// Scene components of which at most one of each class is alive.
#pragma once

#include <typeinfo>

#include "common/Main.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Scene.h"

namespace SimpleFramework {

/// Registers itself under its class when it is created; a second one of the class destroys its own object.
class ComponentSingletonBase : public Component {
public:
    /// Makes way for a successor now, ahead of a destruction that waits for the end of the frame.
    void Unregister();

protected:
    /// A global component outlives the scene that brought it: its object moves to the top of the tree.
    virtual bool Global() const { return true; }
    /// Runs once, when the component has become the one of its class.
    virtual void Init() {}

    /// An override calls this first.
    void Awake() override;

    static Ref<Component>& Registered(const std::type_info& type);
};

/// `T` is the derived class.
template <class T>
class ComponentSingleton : public ComponentSingletonBase {
public:
    /// The registered component, else the first active one in the scene, else one on a new object.
    static T& Instance() {
        Ref<Component>& registered = Registered(typeid(T));
        if (!registered) registered = Scene::Current().FindActive<T>();
        if (!registered) registered = &SceneObject::Create(TypeName<T>()).template Add<T>();
        return static_cast<T&>(*registered);
    }
};

/// A global component for work that has no other to belong to.
class CommonComponent final : public ComponentSingleton<CommonComponent> {};

}  // namespace SimpleFramework

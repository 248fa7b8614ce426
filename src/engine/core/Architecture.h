// The container in which systems, models and utilities find one another, with its typed events and commands.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Runtime.h"

namespace Engine {

/// What the container initialises once everything is registered.
class Initializable : public Object {
protected:
    friend class Architecture;
    virtual void OnInit() {}
};

/// Holds state. Every model is initialised before any system.
class Model : public Initializable {};

/// Holds behaviour. It may look anything up in `OnInit`, also what was registered after it.
class System : public Initializable {};

/// One action, run at once by `SendCommand`.
class Command {
public:
    virtual ~Command() = default;
    virtual void OnExecute() = 0;
};

/// Derive from it, register everything in `Init`, and `Install` the class. The first look-up builds it.
class Architecture {
public:
    virtual ~Architecture();

    template <std::derived_from<Architecture> T, class... Args>
    static void Install(Args&&... args) {
        Install(std::make_unique<T>(std::forward<Args>(args)...));
    }

    /// What is registered under a type index, or null.
    static void* Find(std::size_t key);

    // Each makes one `Impl` and files it under `Key`, and under any narrow interfaces that lower tiers know it by.
    template <class Key, std::derived_from<System> Impl, class... AlsoAs>
    Impl& RegisterSystem() {
        auto& system = Register<Impl, Key, AlsoAs...>();
        systems.push_back(&system);
        return system;
    }
    template <class Key, std::derived_from<Model> Impl, class... AlsoAs>
    Impl& RegisterModel() {
        auto& model = Register<Impl, Key, AlsoAs...>();
        models.push_back(&model);
        return model;
    }
    template <class Key, class Impl, class... AlsoAs>
    Impl& RegisterUtility() {
        return Register<Impl, Key, AlsoAs...>();
    }

    /// Builds the installed container now, if nothing has yet.
    static void Build();

protected:
    virtual void Init() = 0;

private:
    static void Install(std::unique_ptr<Architecture> architecture);

    template <class Impl, class... Keys>
    Impl& Register() {
        const auto object = std::make_shared<Impl>();
        objects.push_back(object);
        (File(TypeIndex<Keys>(), static_cast<Keys*>(object.get())), ...);
        return *object;
    }
    void File(std::size_t key, void* object);

    std::vector<std::shared_ptr<void>> objects;
    std::vector<void*> byKey;
    std::vector<Initializable*> models;
    std::vector<Initializable*> systems;
    bool buildBegun = false;
};

// Look-ups. What they return lives as long as the runtime; a type that nothing is registered under gives null.
template <class Key>
Key* GetSystem() {
    return static_cast<Key*>(Architecture::Find(TypeIndex<Key>()));
}
template <class Key>
Key* GetModel() {
    return GetSystem<Key>();
}
template <class Key>
Key* GetUtility() {
    return GetSystem<Key>();
}

namespace Detail {
template <class Event>
struct EventChannel : Signal<const Event&> {};
}  // namespace Detail

/// Calls the event's current handlers at once.
template <class Event>
void SendEvent(const Event& event = {}) {
    Service<Detail::EventChannel<Event>>().Emit(event);
}

/// Handles events while the returned handle lives.
template <class Event>
Subscription RegisterEvent(std::function<void(const Event&)> handler) {
    return Service<Detail::EventChannel<Event>>().Connect(std::move(handler));
}

/// Handles events while `owner` lives.
template <class Event>
void RegisterEvent(const Object& owner, std::function<void(const Event&)> handler) {
    Service<Detail::EventChannel<Event>>().Connect(owner, std::move(handler));
}

template <std::derived_from<Command> C>
void SendCommand(C command = {}) {
    static_cast<Command&>(command).OnExecute();
}

}  // namespace Engine

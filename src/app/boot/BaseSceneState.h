// A state that loads its scene, activates it, and moves the splash's bar on the way.
#pragma once

#include "app/boot/AppRoot.h"
#include "app/boot/SceneManager.h"
#include "common/ExtState.h"
#include "engine/core/EnumNames.h"

namespace Main {

/// `S` is the derived class.
template <class S>
class BaseSceneState : public ExtState<S, SceneMachine, EScene>, public ISceneState {
public:
    Task<> Enter(SceneMachine& machine) override {
        BeforeEnter(machine).Forget();  // The load runs while the bar moves.
        co_await OnEnter(machine);
        co_await this->AfterEnter(machine);
    }

    /// Runs every frame and has nothing to do, so it starts no coroutine.
    Task<> Update(SceneMachine&) override { return {}; }

protected:
    Task<> BeforeEnter(SceneMachine& machine) override { return LoadScene(machine); }

    Task<> OnEnter(SceneMachine& machine) override {
        AppRoot::Instance().AdvanceSplash(0.2F, 0.3F);
        const SceneHandle handle = machine.GetSceneHandle(Type());
        co_await handle;
        co_await handle.Activate();
        AppRoot::Instance().AdvanceSplash(0.2F, 0.2F);
    }

    Task<> OnExit(SceneMachine& machine) override {
        machine.GetSceneHandle(Type()).Unload();
        return {};
    }

    Task<> LoadScene(SceneMachine& machine) {
        const SceneHandle handle(EnumName(Type()));
        machine.AddSceneHandle(Type(), handle);
        return handle.Completion();
    }
};

}  // namespace Main

// Loads scenes on top of the boot scene, through a machine that has one state for each scene.
#pragma once

#include <map>

#include "SimpleFramework/common/ComponentSingleton.h"
#include "SimpleFramework/state/StateMachine.h"
#include "engine/scene/Assets.h"

namespace Main {

/// A member's name is the scene's asset key.
enum class EScene { None, LoadingScene, EntryScene, MainScene, BattleScene };

class ISceneState {
public:
    virtual ~ISceneState() = default;
    virtual EScene Type() const = 0;
};

class SceneMachine final : public StateMachine<SceneMachine, EScene> {
public:
    /// The scene of the current state, from the moment its entry begins.
    EScene Main() override;

    void AddSceneHandle(EScene type, SceneHandle handle) { sceneHandles[type] = std::move(handle); }
    /// An empty handle for a scene that was never loaded.
    SceneHandle GetSceneHandle(EScene type) const;

private:
    std::map<EScene, SceneHandle> sceneHandles;
};

class SceneManager final : public ComponentSingleton<SceneManager> {
public:
    SceneMachine& Machine() const { return SceneMachine::Instance(); }

private:
    void Update() override { Machine().Update(); }
};

}  // namespace Main

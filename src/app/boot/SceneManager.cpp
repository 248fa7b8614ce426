/*
 * Tells which scene the machine is in, and through which handle a scene was loaded.
 */
#include "app/boot/SceneManager.h"

namespace Main {

EScene SceneMachine::Main() {
    // Without a current state, or with one that is no `ISceneState`, the answer is `None`.
    const auto* state = Current() ? dynamic_cast<const ISceneState*>(Current()->value) : nullptr;
    return state ? state->Type() : EScene::None;
}

SceneHandle SceneMachine::GetSceneHandle(EScene type) const {
    const auto found = sceneHandles.find(type);
    return found != sceneHandles.end() ? found->second : SceneHandle();
}

}  // namespace Main

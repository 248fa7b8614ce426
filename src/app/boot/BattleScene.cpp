/*
 * Turns the music on once the battle scene is active, and takes down the scene's forms and
 * resources when it is left.
 */
#include "app/boot/BattleScene.h"

#include "SimpleFramework/ui/UIManager.h"
#include "app/service/IResourcesSystem.h"
#include "app/service/ISoundSystem.h"
#include "engine/core/Architecture.h"
#include "table/form/BattleBottomUIForm.h"
#include "table/form/BattleTopUIForm.h"
#include "table/middle/BattleMiddleUIForm.h"

namespace Main {

Task<> BattleScene::AfterEnter(SceneMachine&) {
    GetSystem<ISoundSystem>()->SetBGM(true);
    return {};
}

// The closes are started but not awaited. The base class comes last, as it unloads the scene
// itself.
Task<> BattleScene::OnExit(SceneMachine& machine) {
    auto& forms = UIManager::Instance();
    forms.TryCloseUIForm<BattleTopUIForm>().Forget();
    forms.TryCloseUIForm<BattleMiddleUIForm>().Forget();
    forms.TryCloseUIForm<BattleBottomUIForm>().Forget();
    GetSystem<IResourcesSystem>()->ReleaseGroupResource(EResourceGroup::Battle);
    return BaseSceneState::OnExit(machine);
}

}  // namespace Main

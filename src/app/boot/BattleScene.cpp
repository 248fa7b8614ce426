#include "app/boot/BattleScene.h"

#include "SimpleFramework/ui/UIManager.h"
#include "app/service/IResourcesSystem.h"
#include "app/service/ISoundSystem.h"
#include "engine/core/Architecture.h"

namespace Main {

Task<> BattleScene::AfterEnter(SceneMachine&) {
    GetSystem<ISoundSystem>()->SetBGM(true);
    return {};
}

Task<> BattleScene::OnExit(SceneMachine& machine) {
    auto& forms = UIManager::Instance();
    for (const char* key : {"BattleTopUIForm", "BattleMiddleUIForm", "BattleBottomUIForm"}) {
        if (const auto form = forms.TryGetUIForm(key)) forms.CloseUIForm(*form).Forget();
    }
    GetSystem<IResourcesSystem>()->ReleaseGroupResource(EResourceGroup::Battle);
    return BaseSceneState::OnExit(machine);
}

}  // namespace Main

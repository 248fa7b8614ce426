/*
 * Enters the battle scene as soon as the application is initialised, then closes itself.
 */
#include "app/boot/EntryUIForm.h"

#include "SimpleFramework/ui/UIManager.h"
#include "app/boot/AppRoot.h"
#include "app/boot/BattleScene.h"
#include "app/service/AppState.h"

namespace Main {
namespace {

const Template EntryTemplate{"EntryUIForm", [](Builder form) { AddForm<EntryUIForm>(form, {EUIOpenType::Cover}); }};

}  // namespace

void EntryUIForm::BeforeInitialize() {
    // The callback also runs at once with the present value. `AppRoot` opens this form before
    // initialisation is done, so that first call normally brings false.
    Service<AppState>().appInitialized.RegisterWithInitValue(*this, [this](bool isInitialized) {
        if (isInitialized) EnterGame();
    });
}

void EntryUIForm::EnterGame() {
    AppRoot::Instance().WaitBehindSplash(SceneManager::Instance().Machine().ChangeState<BattleScene>());
    UIManager::Instance().CloseUIForm<EntryUIForm>(*this).Forget();
}

}  // namespace Main

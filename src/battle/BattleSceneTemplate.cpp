#include "app/service/AppState.h"
#include "app/service/IThemeSystem.h"
#include "engine/core/Architecture.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "rules/definition/Events.h"

namespace Main {
namespace {

Task<> CloseSplashWhenFull() {
    co_await Service<AppState>().splashCompletion;
    SendEvent<UIEvents::CloseSplash>();
}

/// An empty table.
void BuildBattleScene(Builder scene) {
    const auto* themes = GetSystem<IThemeSystem>();
    const Builder canvas = scene.Child("Table").With<Canvas>(-1).With<CanvasScaler>();
    canvas.Child("Background").With<Image>(themes->GetUI(EUIThemeKey::Game_Background));
    canvas.Child("Felt").With<Image>(themes->GetUI(EUIThemeKey::Game_Table));
    CloseSplashWhenFull().Forget();
}

const Template BattleSceneTemplate{"BattleScene", BuildBattleScene};

}  // namespace
}  // namespace Main

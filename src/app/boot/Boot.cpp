#include "app/boot/Boot.h"

#include "app/boot/AppArchitecture.h"
#include "engine/platform/Window.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "rules/definition/Events.h"

namespace Main {
namespace {

void PreloadPagesOf(std::initializer_list<std::string_view> sprites, Window& window) {
    for (const auto key : sprites) window.Preload(*Sprite::Find(key).Page());
}

}  // namespace

void PrefetchSplashArt() {
    Sprite::Find("splash/background").Page()->Prefetch();
}

// A page is in memory twice while it loads, so the largest go first, and those that can wait follow the splash's.
void PreloadTableArt(Window& window) {
    PreloadPagesOf({"card/back", "kit/panel", "scene/background"}, window);
    RegisterEvent<UIEvents::CloseSplash>(
        Scene::Current(), [&window](const auto&) { PreloadPagesOf({"card/Black_Punch", "result/exp_5"}, window); });
}

void Boot() {
    Architecture::Install<AppArchitecture>();
    Template::Find("BootScene").Instantiate();
}

}  // namespace Main

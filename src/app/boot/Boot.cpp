#include "app/boot/Boot.h"

#include "app/boot/AppArchitecture.h"
#include "engine/platform/Window.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"

namespace Main {

void PrefetchFirstArt() {
    Sprite::Find("splash/background").Page()->Prefetch();
}

// One sprite names each atlas page. A page is in memory twice while it loads, so the largest go first.
void PreloadTableArt(Window& window) {
    for (const char* key : {"card/back", "kit/shadow"}) window.Prefetch(*Sprite::Find(key).Page());
    for (const char* key : {"card/back", "kit/shadow", "kit/panel", "scene/background", "guide/spotlight", "guide/hand",
                            "card/Black_Punch"}) {
        window.Preload(*Sprite::Find(key).Page());
    }
}

void Boot() {
    Architecture::Install<AppArchitecture>();
    Template::Find("BootScene").Instantiate();
}

}  // namespace Main

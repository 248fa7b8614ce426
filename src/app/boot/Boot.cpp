#include "app/boot/Boot.h"

#include "app/boot/AppArchitecture.h"
#include "engine/platform/Window.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"

namespace Main {

void PrefetchFirstArt() {
    Sprite::Find("splash/background").Page()->Prefetch();
}

// One sprite names each atlas page. A page is in memory twice while it is decoded, so the largest goes first, and the
// next is decoded while it is copied.
void PreloadTableArt(Window& window) {
    window.Prefetch(*Sprite::Find("card/back").Page());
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

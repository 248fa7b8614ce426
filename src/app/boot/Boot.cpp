#include "app/boot/Boot.h"

#include "app/boot/AppArchitecture.h"
#include "app/boot/ScreenDescription.h"
#include "engine/platform/Window.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Template.h"

namespace Main {

void PrefetchFirstArt(std::optional<glm::ivec2> size) {
    // Below the full size, a window draws the splash from its blocks, which take a quarter of the memory of its pixels
    // and no decoding; a driver without them, or a taller window, reads the pixels again when it first draws it.
    const bool fullSize = size && size->y >= Screen::Height;
    Sprite::Find("splash/background").Page()->Prefetch(0, fullSize ? BlockKinds{} : BlockKinds{EBlockKind::Dxt5});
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
    DescribeScreenForTimings();
    Template::Find("BootScene").Instantiate();
}

}  // namespace Main
